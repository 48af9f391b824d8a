#include "platform/code_page.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr const char *window_code_page = "windows-1252";
constexpr const char *oem_code_page = "IBM850";

QString decode(const char *code_page, const QByteArray &bytes)
{
    QStringDecoder decoder(code_page);
    return decoder.decode(bytes);
}

// Encodes character by character so that each one the code page lacks becomes
// '?' whatever substitute the converter itself would pick.
QByteArray encode(const char *code_page, const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString piece = text.mid(i, length);
        i += length - 1;
        QStringEncoder encoder(code_page);
        const QByteArray bytes = encoder.encode(piece);
        QStringDecoder decoder(code_page);
        const bool round_trips =
            !encoder.hasError() && bytes.size() == 1 && QString(decoder.decode(bytes)) == piece;
        out.append(round_trips ? bytes : QByteArray("?"));
    }
    return out;
}

QByteArray field_bytes(const char *field, std::size_t size)
{
    const auto *end = static_cast<const char *>(std::memchr(field, '\0', size));
    const std::size_t length = end ? static_cast<std::size_t>(end - field) : size;
    return QByteArray(field, static_cast<qsizetype>(length));
}

void fill_field(const QByteArray &bytes, char *field, std::size_t size)
{
    if (size == 0) {
        return;
    }
    std::memset(field, 0, size);
    const std::size_t length = std::min(static_cast<std::size_t>(bytes.size()), size - 1);
    std::memcpy(field, bytes.constData(), length);
}

} // namespace

QString window_to_text(const QByteArray &bytes)
{
    return decode(window_code_page, bytes);
}

QByteArray text_to_window(const QString &text)
{
    return encode(window_code_page, text);
}

QByteArray window_to_oem(const QByteArray &bytes)
{
    return encode(oem_code_page, window_to_text(bytes));
}

QByteArray oem_to_window(const QByteArray &bytes)
{
    return text_to_window(decode(oem_code_page, bytes));
}

QString window_field_to_text(const char *field, std::size_t size)
{
    return window_to_text(field_bytes(field, size));
}

void text_to_window_field(const QString &text, char *field, std::size_t size)
{
    fill_field(text_to_window(text), field, size);
}

void window_field_to_oem(const char *field, char *oem, std::size_t size)
{
    fill_field(window_to_oem(field_bytes(field, size)), oem, size);
}

void oem_field_to_window(const char *oem, char *field, std::size_t size)
{
    fill_field(oem_to_window(field_bytes(oem, size)), field, size);
}

bool window_code_page_holds(QChar c)
{
    return text_to_window(QString(c)) != "?" || c == QLatin1Char('?');
}

} // namespace platform

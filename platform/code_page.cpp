/*
 * Converts names between two single-byte code pages, with QString as the middle form: bytes are
 * decoded to text through a table, and text is encoded one character at a time through a cache.
 * The fixed-field functions wrap these conversions, reading a field up to its end and writing one
 * back with its terminator. Tables and caches are built on first use and live as long as the
 * program.
 */
#include "platform/code_page.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {

namespace {

constexpr const char *window_code_page = "windows-1252";
constexpr const char *oem_code_page = "IBM850";

// Both code pages give one character for every byte, whatever the bytes
// around it: each byte's character is worked out once.
std::array<QChar, 256> byte_characters(const char *code_page)
{
    std::array<QChar, 256> characters{};
    for (std::size_t byte = 0; byte < characters.size(); ++byte) {
        // A new decoder for each byte keeps state or an error left by one byte from affecting the
        // next.
        QStringDecoder decoder(code_page);
        const QString character = decoder.decode(QByteArray(1, static_cast<char>(byte)));
        characters[byte] =
            character.size() == 1 ? character[0] : QChar(QChar::ReplacementCharacter);
    }
    return characters;
}

QString decode(const char *code_page, const QByteArray &bytes)
{
    static const std::array<QChar, 256> window_characters = byte_characters(window_code_page);
    static const std::array<QChar, 256> oem_characters = byte_characters(oem_code_page);
    // This compares pointers, not text, so callers must pass one of the two constants above; an
    // equal string at another address would select the window table.
    const std::array<QChar, 256> &characters =
        code_page == oem_code_page ? oem_characters : window_characters;
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        text.append(characters[static_cast<unsigned char>(byte)]);
    }
    return text;
}

// One character (or a surrogate pair) in a code page: '?' when the code page
// lacks it, whatever substitute the converter itself would pick.
char encode_piece(const char *code_page, const QString &piece)
{
    QStringEncoder encoder(code_page);
    const QByteArray bytes = encoder.encode(piece);
    QStringDecoder decoder(code_page);
    // Decoding the byte again catches a converter that quietly puts a substitute in place of the
    // character: the result then differs from the piece, and '?' is returned.
    const bool round_trips =
        !encoder.hasError() && bytes.size() == 1 && QString(decoder.decode(bytes)) == piece;
    return round_trips ? bytes[0] : '?';
}

// Making converters is slow (a results file has fifty names), so each
// character's byte is worked out once per code page and kept.
char encode_character(const char *code_page, QChar c)
{
    static QHash<char16_t, char> window_bytes;
    static QHash<char16_t, char> oem_bytes;
    QHash<char16_t, char> &known = code_page == oem_code_page ? oem_bytes : window_bytes;
    const auto found = known.constFind(c.unicode());
    if (found != known.cend()) {
        return *found;
    }
    const char byte = encode_piece(code_page, QString(c));
    known.insert(c.unicode(), byte);
    return byte;
}

// Encodes character by character, so that each one the code page lacks
// becomes '?'.
QByteArray encode(const char *code_page, const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            // Both halves go in together, so a pair missing from the code page gives one '?'
            // rather than two. It bypasses the cache, whose key holds a single UTF-16 unit.
            out.append(encode_piece(code_page, text.mid(i, 2)));
            ++i;
        } else {
            out.append(encode_character(code_page, text[i]));
        }
    }
    return out;
}

QByteArray field_bytes(const char *field, std::size_t size)
{
    // The search stops at the field's size, so a field filled to the last byte without a NUL is
    // still read within its bounds.
    const auto *end = static_cast<const char *>(std::memchr(field, '\0', size));
    const std::size_t length = end ? static_cast<std::size_t>(end - field) : size;
    return QByteArray(field, static_cast<qsizetype>(length));
}

// Cuts the bytes to leave room for the NUL: "Pedro" in a field of 4 becomes "Ped" and a zero.
// Clearing the whole field first supplies that zero and removes the rest of a longer earlier name.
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
    // The input is copied before the output is written, so both pointers may name the same field.
    // An unterminated field loses its last byte here: "Anna" in 4 bytes comes out as "Ann".
    fill_field(window_to_oem(field_bytes(field, size)), oem, size);
}

void oem_field_to_window(const char *oem, char *field, std::size_t size)
{
    fill_field(oem_to_window(field_bytes(oem, size)), field, size);
}

bool window_code_page_holds(QChar c)
{
    // A '?' in the result means a missing character, except when '?' itself was asked about.
    return text_to_window(QString(c)) != "?" || c == QLatin1Char('?');
}

} // namespace platform

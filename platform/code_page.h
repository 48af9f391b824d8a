#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace platform {

// Names live in memory in the window code page (Windows-1252), in data files
// in the OEM code page (CP850) and on screen as QString. The fixed fields are
// NUL-terminated; a field is read up to its first NUL or to its end.
// A character that has no place in the target code page becomes '?'.

// Window code page field -> screen text.
QString window_field_to_text(const char *field, std::size_t size);
// Screen text -> window code page field, cut to size - 1 bytes, NUL-terminated.
void text_to_window_field(const QString &text, char *field, std::size_t size);

// Window code page <-> OEM code page, field to field of the same size; the
// output is NUL-terminated and zero-filled after the name.
void window_field_to_oem(const char *field, char *oem, std::size_t size);
void oem_field_to_window(const char *oem, char *field, std::size_t size);

// Plain byte-string forms of the same conversions.
QByteArray text_to_window(const QString &text);
QString window_to_text(const QByteArray &bytes);
QByteArray window_to_oem(const QByteArray &bytes);
QByteArray oem_to_window(const QByteArray &bytes);

// Whether the window code page holds this character (names refuse the others).
bool window_code_page_holds(QChar c);

template <std::size_t N> QString window_field_to_text(const char (&field)[N])
{
    return window_field_to_text(field, N);
}
template <std::size_t N> void text_to_window_field(const QString &text, char (&field)[N])
{
    text_to_window_field(text, field, N);
}

} // namespace platform

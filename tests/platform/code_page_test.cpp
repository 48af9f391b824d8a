/*
 * Checks the conversions between Unicode text, the window code page and the OEM code page, CP850.
 * Whole strings are converted first, then fixed-size character fields, where the terminating NUL
 * and the cut at the field's end matter. The last tests cover characters that a code page has no
 * place for.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(CodePages, SpanishLettersRoundTripThroughTheOemCodePage)
{
    struct Case {
        const char *letter; // UTF-8
        unsigned char window;
        unsigned char oem;
    };
    const Case cases[] = {
        {"ñ", 0xF1, 0xA4}, {"Ñ", 0xD1, 0xA5}, {"á", 0xE1, 0xA0}, {"é", 0xE9, 0x82},
        {"í", 0xED, 0xA1}, {"ó", 0xF3, 0xA2}, {"ú", 0xFA, 0xA3}, {"ü", 0xFC, 0x81},
        {"¡", 0xA1, 0xAD}, {"¿", 0xBF, 0xA8},
    };
    // For ñ the chain runs from U+00F1 to window byte F1 and OEM byte A4, then back to F1 and to
    // ñ. The size checks stop the test before an empty result is indexed.
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.letter);
        const QByteArray window = platform::text_to_window(text);
        ASSERT_EQ(window.size(), 1) << c.letter;
        EXPECT_EQ(static_cast<unsigned char>(window[0]), c.window) << c.letter;
        const QByteArray oem = platform::window_to_oem(window);
        ASSERT_EQ(oem.size(), 1) << c.letter;
        EXPECT_EQ(static_cast<unsigned char>(oem[0]), c.oem) << c.letter;
        EXPECT_EQ(platform::oem_to_window(oem), window) << c.letter;
        EXPECT_EQ(platform::window_to_text(window), text) << c.letter;
    }
}

TEST(CodePages, FieldsConvertUpToTheirNulAndStayTerminated)
{
    char window[26];
    platform::text_to_window_field(QString::fromUtf8("Iñaki Muñoz"), window);
    char oem[26];
    // The filler is not zero, so a byte the conversion leaves untouched shows up in the loop
    // below.
    std::memset(oem, 0x55, sizeof oem);
    platform::window_field_to_oem(window, oem, sizeof oem);
    // The literal is split because a hex escape takes in every hex digit that follows: the a of
    // "aki" would become part of \xA4.
    EXPECT_EQ(QByteArray(oem), QByteArray("I\xA4"
                                          "aki Mu\xA4"
                                          "oz"));
    // The name takes 11 bytes, so bytes 11 to 25 must be zero.
    for (std::size_t i = std::strlen(oem); i < sizeof oem; ++i) {
        EXPECT_EQ(oem[i], '\0') << "byte " << i << " after the name";
    }
    char back[26];
    platform::oem_field_to_window(oem, back, sizeof back);
    EXPECT_EQ(platform::window_field_to_text(back), QString::fromUtf8("Iñaki Muñoz"));
}

TEST(CodePages, AFieldWithoutNulIsReadToItsEndAndWritesAreCut)
{
    char field[4] = {'A', 'B', 'C', 'D'};
    EXPECT_EQ(platform::window_field_to_text(field), QStringLiteral("ABCD"));

    // Four bytes hold three characters and the NUL, so D to G are dropped.
    platform::text_to_window_field(QStringLiteral("ABCDEFG"), field);
    EXPECT_EQ(QByteArray(field), QByteArray("ABC"));
}

TEST(CodePages, CharactersWithoutAPlaceBecomeQuestionMarks)
{
    // The euro sign is in the window code page but not in CP850; the Greek
    // letter is in neither.
    EXPECT_EQ(platform::text_to_window(QString::fromUtf8("a€b")), QByteArray("a\x80"
                                                                             "b"));
    EXPECT_EQ(platform::window_to_oem(QByteArray("a\x80"
                                                 "b")),
              QByteArray("a?b"));
    EXPECT_EQ(platform::text_to_window(QString::fromUtf8("αñ")), QByteArray("?\xF1"));
    // The emoji is two QChars, a surrogate pair, yet gives a single question mark.
    EXPECT_EQ(platform::text_to_window(QString::fromUtf8("😀x")), QByteArray("?x"));
}

TEST(CodePages, TheWindowCodePageHoldsSpanishButNotGreek)
{
    EXPECT_TRUE(platform::window_code_page_holds(QChar(0x00F1)));
    // A real question mark counts as held, although the conversions also write one for a character
    // without a place; the converted byte alone cannot tell the two apart.
    EXPECT_TRUE(platform::window_code_page_holds(QLatin1Char('?')));
    EXPECT_FALSE(platform::window_code_page_holds(QChar(0x03B1)));
}

} // namespace

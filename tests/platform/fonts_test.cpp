#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// The design families of the windows come out as the same installed faces
// as through the substitutions, but are asked for by their installed names.
TEST(Fonts, DesignFamiliesAreMadeOfTheInstalledFamilyThatStandsForThem)
{
    for (const char *design :
         {"Bodrin", "Arial", "MS Sans Serif", "Times New Roman", "Courier New"}) {
        SCOPED_TRACE(design);
        const QFont font = platform::pixel_font(QString::fromLatin1(design), 20, true);
        EXPECT_TRUE(QFontDatabase::hasFamily(font.family())) << font.family().toStdString();
        EXPECT_NE(font.family(), QString::fromLatin1(design));

        QFont substituted{QString::fromLatin1(design)};
        substituted.setPixelSize(20);
        substituted.setBold(true);
        EXPECT_EQ(QFontInfo(font).family(), QFontInfo(substituted).family());
        EXPECT_EQ(platform::installed_family(QString::fromLatin1(design)), font.family());
    }
}

TEST(Fonts, OtherFamiliesAreLeftAsTheyAre)
{
    EXPECT_EQ(platform::installed_family(QStringLiteral("DejaVu Sans")),
              QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(platform::installed_family(QStringLiteral("Sin familia")),
              QStringLiteral("Sin familia"));
}

TEST(Fonts, APixelFontKeepsItsSizeAndStyle)
{
    const QFont plain = platform::pixel_font(QStringLiteral("Arial"), 13);
    EXPECT_EQ(plain.pixelSize(), 13);
    EXPECT_FALSE(plain.bold() || plain.italic() || plain.underline());
    const QFont marked = platform::pixel_font(QStringLiteral("Arial"), 29, true, true, true);
    EXPECT_EQ(marked.pixelSize(), 29);
    EXPECT_TRUE(marked.bold() && marked.italic() && marked.underline());
}

} // namespace

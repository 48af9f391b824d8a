#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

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

// Texts that name no font are in the design's, asked for by its installed
// family like every other font of the windows.
TEST(Fonts, TextsThatNameNoFontAreInTheDesignFont)
{
    EXPECT_EQ(QApplication::font(), platform::default_font());
    EXPECT_EQ(platform::default_font(), platform::pixel_font(QStringLiteral("MS Sans Serif"), 12));
    EXPECT_TRUE(QFontDatabase::hasFamily(QApplication::font().family()));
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

// Two windows alike, one with its widget marked to measure its font when
// shown; the marked one's font is set while it is hidden.
template <typename Widget> struct MarkedAndPlain {
    QWidget marked_window;
    QWidget plain_window;
    Widget *marked = new Widget(QStringLiteral("42"), &marked_window);
    Widget *plain = new Widget(QStringLiteral("42"), &plain_window);

    explicit MarkedAndPlain(const QFont &font)
    {
        for (QWidget *window : {&marked_window, &plain_window}) {
            window->resize(200, 120);
        }
        marked->setGeometry(10, 10, 180, 100);
        plain->setGeometry(10, 10, 180, 100);
        platform::measure_font_when_shown(*marked);
        plain->setFont(font);
        plain_window.show();
        marked->setFont(font);
    }
};

// The font's metrics wait for the showing, and what is shown is as if they
// had not waited; a change while shown is not held back.
TEST(Fonts, AHiddenLineEditLaysItsFontOutWhenShown)
{
    const QFont big = platform::pixel_font(QStringLiteral("Bodrin"), 48, true);
    MarkedAndPlain<QLineEdit> edits(big);
    EXPECT_EQ(edits.marked->font(), big) << "its font at once";
    edits.marked_window.show();
    EXPECT_EQ(edits.marked->grab().toImage(), edits.plain->grab().toImage());

    const QFont small = platform::pixel_font(QStringLiteral("Arial"), 13);
    edits.marked->setFont(small);
    edits.plain->setFont(small);
    EXPECT_EQ(edits.marked->grab().toImage(), edits.plain->grab().toImage());
}

TEST(Fonts, AHiddenGroupBoxLaysItsTitleOutWhenShown)
{
    const QFont big = platform::pixel_font(QStringLiteral("MS Sans Serif"), 30, true);
    MarkedAndPlain<QGroupBox> boxes(big);
    boxes.marked_window.show();
    EXPECT_EQ(boxes.marked->contentsRect(), boxes.plain->contentsRect());
    EXPECT_EQ(boxes.marked->grab().toImage(), boxes.plain->grab().toImage());
}

TEST(Fonts, AFirstShowingCallIsMadeOnceBeforeTheWidgetPaints)
{
    QWidget window;
    int calls = 0;
    platform::when_first_shown(window, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    window.show();
    EXPECT_EQ(calls, 1);
    window.hide();
    window.show();
    EXPECT_EQ(calls, 1);
}

} // namespace

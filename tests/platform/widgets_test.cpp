/*
 * Drives the platform widgets with simulated input and checks what they signal and what they
 * paint. Painting is judged by grabbing a widget into an image and comparing pixels, either with
 * colours worked out by hand or with a reference: the platform's own style, a QLabel playing the
 * same movie, or the same widget with nothing over it. Some tests depend on state that outlives a
 * widget, namely the application style and the process's current folder.
 */
#include "platform/animated_picture.h"
#include "platform/application_style.h"
#include "platform/desktop.h"
#include "platform/gradient_background.h"
#include "platform/gradient_button.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/push_panel.h"
#include "platform/transparent_button.h"
#include "tests/support/pictures.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

TEST(GradientButton, AProgrammaticClickRunsTheHandlerEvenWhileDisabled)
{
    platform::GradientButton button("Siguiente >>");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.setEnabled(false);
    button.click(); // a user's click does nothing on a disabled button
    EXPECT_EQ(clicks, 0);
    // Unlike click(), this emits clicked whether or not the button is enabled, so both calls add
    // one.
    button.perform_click();
    EXPECT_EQ(clicks, 1);
    button.setEnabled(true);
    button.perform_click();
    EXPECT_EQ(clicks, 2);
}

TEST(PushPanel, TheBevelStartsAtNoneAndFollowsPressAndRelease)
{
    platform::PushPanel panel;
    panel.resize(450, 55);
    panel.show();
    EXPECT_EQ(panel.outer_bevel(), platform::PushPanel::Bevel::none);
    // A spy counts only what is emitted after it is made, so the three come before the click.
    QSignalSpy pressed(&panel, &platform::PushPanel::pressed);
    QSignalSpy released(&panel, &platform::PushPanel::released);
    QSignalSpy clicked(&panel, &platform::PushPanel::clicked);
    QTest::mouseClick(&panel, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
    panel.set_outer_bevel(platform::PushPanel::Bevel::lowered);
    EXPECT_EQ(panel.outer_bevel(), platform::PushPanel::Bevel::lowered);
    panel.set_outer_bevel(platform::PushPanel::Bevel::raised);
    EXPECT_EQ(panel.outer_bevel(), platform::PushPanel::Bevel::raised);
}

TEST(PushPanel, TheBevelRingsTheChildrenJustInsideTheBorderOnEverySide)
{
    using Bevel = platform::PushPanel::Bevel;
    const QColor face(0, 64, 128);
    const QColor white(255, 255, 255);
    const QColor shadow(128, 128, 128);
    platform::PushPanel panel;
    panel.setGeometry(0, 0, 450, 55);
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, face);
    panel.setPalette(palette);
    // A child filling the panel, as the choice panels' gradients do.
    QWidget filling(&panel);
    // The child gets only the contents rectangle. If that reached under the bevel, the child would
    // paint the face colour over it and the lowered and raised rows would fail.
    filling.setGeometry(panel.contentsRect());
    filling.setAutoFillBackground(true);

    const struct {
        Bevel bevel;
        QColor top_left;
        QColor bottom_right;
    } rows[] = {
        {Bevel::none, face, face},
        {Bevel::lowered, shadow, white},
        {Bevel::raised, white, shadow},
    };
    for (const auto &row : rows) {
        panel.set_outer_bevel(row.bevel);
        const QImage image = panel.grab().toImage();
        const auto at = [&](int x, int y) { return QColor(image.pixel(x, y)); };
        const int bevel = static_cast<int>(row.bevel);
        // The panel is 450 by 55, so its outermost pixels are x 0 and 449 and y 0 and 54. The
        // bevel is the next ring in: x 1 and 448, y 1 and 53. The border stays black whatever the
        // bevel.
        for (const QPoint border :
             {QPoint(0, 20), QPoint(449, 20), QPoint(200, 0), QPoint(200, 54)}) {
            EXPECT_EQ(at(border.x(), border.y()), QColor(Qt::black)) << bevel;
        }
        EXPECT_EQ(at(1, 20), row.top_left) << bevel;
        EXPECT_EQ(at(200, 1), row.top_left) << bevel;
        EXPECT_EQ(at(448, 20), row.bottom_right) << bevel;
        EXPECT_EQ(at(200, 53), row.bottom_right) << bevel;
    }
}

// A label on show, with what it reports counted.
class ClickLabelTest : public ::testing::Test {
protected:
    ClickLabelTest()
    {
        label.resize(100, 30);
        label.show();
    }

    platform::ClickLabel label{"Dadaza"};
    // Members are initialised in order of declaration, so the label must stand before the spies
    // that take its address. The constructor's body runs after them all.
    QSignalSpy pressed{&label, &platform::ClickLabel::pressed};
    QSignalSpy released{&label, &platform::ClickLabel::released};
    QSignalSpy clicked{&label, &platform::ClickLabel::clicked};
};

TEST_F(ClickLabelTest, AReleaseOutsideTheLabelIsNoClick)
{
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    // The label is 100 wide, so x 200 lies outside it. The release is still reported, since the
    // press was made inside, but no click follows.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ClickLabelTest, AnyButtonPressesAndReleasesButOnlyTheLeftOneClicks)
{
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
        QTest::mouseClick(&label, button, {}, QPoint(10, 10));
    }
    EXPECT_EQ(pressed.count(), 3);
    EXPECT_EQ(released.count(), 3);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(TransparentButton, NeverTakesTheKeyboardFocus)
{
    QWidget window;
    platform::TransparentButton button("Seguir", &window);
    window.show();
    // The focus policy governs Tab and mouse clicks; a direct request is a separate way in and
    // must leave the button without the focus too.
    button.setFocus();
    EXPECT_FALSE(button.hasFocus());
    EXPECT_EQ(button.focusPolicy(), Qt::NoFocus);
}

// At rest the picture shows its first frame; a first start plays from it,
// so that an animation of two frames shows both.
TEST(AnimatedPicture, ItRestsOnItsFirstFrameAndAFirstStartPlaysFromIt)
{
    platform::AnimatedPicture resting(":/animations/acierto.gif");
    resting.resize(145, 145);
    resting.show();
    EXPECT_EQ(resting.current_frame(), 0);
    EXPECT_FALSE(resting.grab().toImage().isNull());

    platform::AnimatedPicture greeting(":/animations/saludo.gif");
    greeting.start();
    EXPECT_TRUE(greeting.animating());
    // Starting must not step on to frame 1 at once, or a two-frame animation would seem to show
    // only its second frame.
    EXPECT_EQ(greeting.current_frame(), 0);
}

TEST(AnimatedPicture, APassOfTheAnimationEndsInAWrap)
{
    platform::AnimatedPicture picture(":/animations/acierto.gif");
    ASSERT_EQ(picture.frame_count(), 15);
    QSignalSpy wrapped(&picture, &platform::AnimatedPicture::wrapped);
    // The stop runs inside the emission of wrapped. That the picture then rests on frame 14 of 0
    // to 14 shows that the signal comes before the return to frame 0.
    QObject::connect(&picture, &platform::AnimatedPicture::wrapped, &picture,
                     &platform::AnimatedPicture::stop);
    picture.start();
    // Runs the event loop, which the animation needs to advance, until the signal comes or five
    // seconds have passed.
    EXPECT_TRUE(wrapped.wait(5000));
    EXPECT_EQ(wrapped.count(), 1);
    EXPECT_FALSE(picture.animating());
    EXPECT_EQ(picture.current_frame(), picture.frame_count() - 1) << "it stays on its last frame";
}

} // namespace

namespace {

TEST(ImageBox, APictureFileIsDecodedOnceAndReadAgainWhenItChanges)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("fondo2.bmp");
    QImage red(30, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(path));
    platform::Image first;
    platform::Image second;
    ASSERT_TRUE(first.load_picture(path));
    ASSERT_TRUE(second.load_picture(path));
    // Pixmaps have the same cache key when they share their data, so equal keys mean that the
    // second load did not decode the file again.
    EXPECT_EQ(first.picture().cacheKey(), second.picture().cacheKey());

    // The new file has the same path but another width and colour, so a picture remembered by path
    // alone would still be 30 wide and red.
    QImage blue(40, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(path));
    ASSERT_TRUE(second.load_picture(path));
    EXPECT_EQ(second.picture().width(), 40);
    EXPECT_EQ(second.picture().toImage().pixelColor(0, 0), QColor(Qt::blue));

    EXPECT_FALSE(first.load_picture(folder.filePath("missing.bmp")));
    // A failed load keeps the picture already there. It also still has the old width of 30, so
    // rewriting the file did not change a box that had not loaded it again.
    EXPECT_EQ(first.picture().width(), 30);
}

// Counts its paintings.
class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

TEST(ImageBox, OnlyAStretchedPictureWithoutTransparencyHidesWhatLiesBehindIt)
{
    QPixmap opaque(30, 20);
    opaque.fill(Qt::red);
    QPixmap see_through(30, 20);
    see_through.fill(QColor(255, 0, 0, 128));
    const struct {
        const char *name;
        bool stretch;
        // Null stands for a box that is never given a picture.
        const QPixmap *picture;
        bool behind_painted;
    } cases[] = {
        {"stretched, opaque", true, &opaque, false},
        {"stretched, with transparency", true, &see_through, true},
        {"stretched, no picture", true, nullptr, true},
        {"at its own size, opaque", false, &opaque, true},
    };
    for (const auto &c : cases) {
        // A new window for each case starts the count of paintings at zero.
        QWidget window;
        window.resize(100, 80);
        PaintCounter behind(&window);
        behind.setGeometry(window.rect());
        // Made after the counter, so it is stacked above it and covers it completely.
        platform::Image front(&window);
        front.setGeometry(window.rect());
        front.set_stretch(c.stretch);
        if (c.picture) {
            front.set_picture(*c.picture);
        }
        // Qt leaves out a widget whose whole area lies under opaque ones, so the counter stays at
        // zero only when the box declares itself opaque. Declaring that wrongly would leave stale
        // pixels behind a see-through or missing picture.
        window.grab();
        EXPECT_EQ(behind.paints > 0, c.behind_painted) << c.name;
        // This is the bottom right pixel of 100 by 80. A picture of 30 by 20 reaches it only when
        // stretched, and the half-transparent one does not give pure red there.
        EXPECT_EQ(front.grab().toImage().pixelColor(99, 79) == QColor(Qt::red),
                  c.stretch && c.picture == &opaque)
            << c.name;
    }
}

TEST(GradientBackground, EachLineHasOneColourFromTheStartToTheEnd)
{
    platform::GradientBackground background;
    background.resize(450, 51);
    background.set_colours(QColor(0, 152, 225), QColor(0, 128, 192));
    const QImage painted = background.grab().toImage();
    for (int y = 0; y < painted.height(); ++y) {
        // The colour goes a fiftieth of the way each line, rounded toward the start.
        const QColor expected(0, 152 - (24 * y) / 50, 225 - (33 * y) / 50);
        for (const int x : {0, 1, 224, 449}) {
            ASSERT_EQ(painted.pixelColor(x, y), expected) << x << ", " << y;
        }
    }

    // The size stays the same, so a gradient kept from the first painting would show here as blue,
    // not black.
    background.set_colours(Qt::white, Qt::black);
    EXPECT_EQ(background.grab().toImage().pixelColor(10, 50), QColor(Qt::black)) << "painted anew";
}

// A drawing left for later comes out as if drawn at once, in its order
// among the drawings on the canvas.
TEST(ImageBox, ADrawingLeftForLaterIsMadeWhenThePictureIsNeeded)
{
    platform::Image box;
    // The picture takes its size from the box, so the box is sized before anything is drawn.
    box.resize(40, 20);
    box.draw_when_needed([](QPainter &painter) { painter.fillRect(0, 0, 40, 20, Qt::red); });
    box.draw_when_needed([](QPainter &painter) { painter.fillRect(20, 0, 20, 20, Qt::blue); });
    {
        // Taking the canvas must first carry out the two drawings still waiting, or they would
        // later cover the green. The braces end this painter before the picture is read.
        QPainter painter(&box.canvas());
        painter.fillRect(30, 0, 10, 20, Qt::green);
    }
    const QImage picture = box.picture().toImage();
    EXPECT_EQ(picture.size(), QSize(40, 20));
    // The three fills overlap to the right: red from 0, blue from 20 and green from 30. Each
    // sampled column therefore shows the last drawing that reached it, and a wrong order would
    // change a colour.
    EXPECT_EQ(picture.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(picture.pixelColor(25, 10), QColor(Qt::blue));
    EXPECT_EQ(picture.pixelColor(35, 10), QColor(Qt::green));
}

TEST(ImageBox, APictureLoadedWhenShownIsTheFileOfTheFolderCurrentAtTheLoad)
{
    QTemporaryDir start_folder;
    QTemporaryDir other_folder;
    QImage yellow(30, 20, QImage::Format_RGB32);
    yellow.fill(Qt::yellow);
    ASSERT_TRUE(yellow.save(start_folder.filePath("fondo2.bmp")));
    QImage blue(30, 20, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    ASSERT_TRUE(blue.save(other_folder.filePath("fondo2.bmp")));
    // The name says bitmap but the content is text, so the file is found and still cannot be
    // decoded.
    QFile text(start_folder.filePath("mental.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no picture here\n");
    text.close();

    // The current folder belongs to the whole process, so it is put back at the end, before the
    // temporary folders are removed.
    const QString previous = platform::current_folder();
    ASSERT_TRUE(platform::set_current_folder(start_folder.path()));
    platform::Image board_picture;
    board_picture.resize(60, 40);
    board_picture.set_stretch(true);
    board_picture.load_picture_when_shown(QStringLiteral("fondo2.bmp"));
    platform::Image not_a_picture;
    not_a_picture.load_picture_when_shown(QStringLiteral("mental.bmp"));
    // The folder changes while neither picture has been needed yet. A relative name looked up only
    // at the first painting would find the blue file here.
    ASSERT_TRUE(platform::set_current_folder(other_folder.path()));

    EXPECT_EQ(board_picture.grab().toImage().pixelColor(59, 39), QColor(Qt::yellow));
    EXPECT_TRUE(board_picture.has_picture());
    // Asking for the picture is enough to settle a load left for later; the box is never shown.
    EXPECT_FALSE(not_a_picture.has_picture());
    platform::set_current_folder(previous);
}

// Draws a line edit's panel with `style` over a background of many colours.
QImage panel_painted(const QStyle &style, const QStyleOptionFrame &option, const QLineEdit &edit)
{
    // A background of many colours shows up any pixel that one style blends, covers or leaves
    // alone differently from the other.
    QImage picture = many_colours(160, 90, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    // Moves the drawing away from the origin, so a style that ignored the painter's transformation
    // would paint in the wrong place.
    painter.translate(5, 3);
    style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, &edit);
    return picture;
}

// The largest gap in any one colour channel over all pixels: (10, 20, 30) against (12, 20, 25)
// gives 5. Alpha is not compared, and `b` must be at least as large as `a`.
int largest_difference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            largest = std::max({largest, std::abs(p.red() - q.red()),
                                std::abs(p.green() - q.green()), std::abs(p.blue() - q.blue())});
        }
    }
    return largest;
}

TEST(ApplicationStyle, DrawsALineEditsPanelAsThePlatformsStyleDoesInEveryLookInTurn)
{
    const platform::ApplicationStyle &style = platform::application_style();
    const QLineEdit edit;
    const QStyle::State focused =
        QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus;
    // A board's palette, shared by its answer boxes in every look.
    const auto palette_over = [&](const QColor &board) {
        QPalette palette = edit.palette();
        palette.setColor(QPalette::Window, board);
        palette.setColor(QPalette::Base, QColor(0, 255, 255));
        return palette;
    };
    const QPalette board = palette_over(QColor(94, 213, 159));
    const QPalette other_board = palette_over(QColor(102, 215, 164));
    const struct {
        const char *name;
        QRect place;
        QStyle::State state;
        // A reference, so the two palettes above must outlive the table.
        const QPalette &palette;
        int frame;
    } looks[] = {
        {"focused", {3, 4, 51, 61}, focused, board, 2},
        {"without the focus", {3, 4, 51, 61}, QStyle::State_Enabled, board, 2},
        {"over another board's colour", {3, 4, 51, 61}, focused, other_board, 2},
        {"elsewhere and wider", {20, 10, 120, 61}, focused, board, 2},
        {"disabled", {3, 4, 51, 61}, QStyle::State_None, board, 2},
        {"without a frame", {3, 4, 51, 61}, focused, board, 0},
        {"focused again", {3, 4, 51, 61}, focused, board, 2},
    };
    // The looks go through one style object in this order, each differing from the first in one
    // respect. A panel remembered from an earlier look and reused wrongly would differ from the
    // expected one, and the last look returns to the first after all the others.
    for (const auto &look : looks) {
        QStyleOptionFrame option;
        // Comes first because it fills in the rectangle, state and palette from the edit, which
        // the next lines replace.
        option.initFrom(&edit);
        option.rect = look.place;
        option.state = look.state;
        option.palette = look.palette;
        option.lineWidth = look.frame;
        // The base style draws the reference with the same option, background and offset, so any
        // difference comes from the application style.
        const QImage expected = panel_painted(*style.baseStyle(), option, edit);
        const QImage drawn = panel_painted(style, option, edit);
        // The antialiased edge may round the other way.
        EXPECT_LE(largest_difference(drawn, expected), 1) << look.name;
        // The offset is the painter's translation. The first look has its centre at (28, 34),
        // which lands on (33, 37) in the image and must show the palette's base colour.
        EXPECT_EQ(drawn.pixelColor(look.place.center() + QPoint(5, 3)), QColor(0, 255, 255))
            << look.name;
    }
}

} // namespace

namespace {

// An opaque box over part of another widget: the widget below it paints a
// ragged region.
QWidget *cover(QWidget *parent, const QRect &place)
{
    auto *box = new QWidget(parent);
    box->setGeometry(place);
    // Filling with an opaque colour lets Qt cut the box out of what the widget below has to paint.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, Qt::black);
    box->setPalette(palette);
    return box;
}

// Whether `widget`, painted in its window under `covers`, shows what it shows
// painted on its own wherever no cover lies over it.
::testing::AssertionResult painted_alike_around_covers(QWidget &window, QWidget &widget,
                                                       const std::vector<QWidget *> &covers)
{
    // The covers are hidden for the reference and shown again before the window is grabbed, so the
    // two images differ only in what lies over the widget.
    for (QWidget *box : covers) {
        box->hide();
    }
    // Both images are brought to one format without alpha, since raw pixel values are compared
    // below.
    const QImage alone = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (QWidget *box : covers) {
        box->show();
    }
    const QImage in_window = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // In the cases below the holder lies at (13, 7) and the widget at (5, 9) inside it, which
    // makes the origin (18, 16).
    const QPoint origin = widget.mapTo(&window, QPoint(0, 0));
    for (int y = 0; y < widget.height(); ++y) {
        for (int x = 0; x < widget.width(); ++x) {
            const QPoint at_window = origin + QPoint(x, y);
            const bool covered = std::any_of(covers.begin(), covers.end(), [&](QWidget *box) {
                // A box's geometry is in its parent's coordinates, so the window's point is mapped
                // there before the test.
                return box->geometry().contains(box->parentWidget()->mapFrom(&window, at_window));
            });
            if (!covered && in_window.pixel(at_window) != alone.pixel(x, y)) {
                return ::testing::AssertionFailure() << "differs at " << x << ", " << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(RaggedRegions, PicturesAndBoxFramesPaintTheSamePixelsAroundOpaqueBoxes)
{
    platform::application_style(); // the group box frames are the application style's
    const QPixmap picture = QPixmap::fromImage(many_colours(64, 48));
    enum class Kind { stretched_picture, picture_at_its_size, animation, group_box };
    const struct {
        const char *name;
        Kind kind;
        QRect place; // in a box that lies in the window at 13, 7
        // Relative to the widget's top left corner. Some run past its edge: the third box of the
        // first case starts at 200 and is 60 tall over a widget 220 tall.
        std::vector<QRect> covers;
    } cases[] = {
        {"a stretched picture under boxes of a window",
         Kind::stretched_picture,
         {5, 9, 300, 220},
         {{40, 30, 90, 40}, {60, 120, 200, 30}, {0, 200, 50, 60}}},
        {"a picture at its own size",
         Kind::picture_at_its_size,
         {5, 9, 100, 80},
         {{20, 20, 10, 10}, {50, 40, 30, 70}}},
        {"an animation stretched over its label",
         Kind::animation,
         {5, 9, 216, 171},
         {{100, 50, 200, 30}, {0, 150, 60, 10}}},
        {"a tall group box with boxes inside",
         Kind::group_box,
         {5, 9, 121, 200},
         {{12, 29, 97, 60}, {12, 110, 97, 60}}},
    };
    for (const auto &c : cases) {
        // Owns the holder, and through it the widget and its covers, so everything goes at the end
        // of each pass.
        QWidget window;
        window.resize(400, 300);
        auto *holder = new QWidget(&window);
        holder->setGeometry(13, 7, 380, 290);
        QWidget *widget = nullptr;
        switch (c.kind) {
        case Kind::stretched_picture:
        case Kind::picture_at_its_size: {
            auto *image = new platform::Image(holder);
            image->set_stretch(c.kind == Kind::stretched_picture);
            image->set_picture(picture);
            widget = image;
            break;
        }
        case Kind::animation:
            // Never started, so it rests on one frame. A running animation could move on between
            // the two grabs and fail the comparison.
            widget =
                new platform::AnimatedPicture(QStringLiteral(":/animations/saludo.gif"), holder);
            break;
        case Kind::group_box:
            widget = new QGroupBox(QStringLiteral(" Total  "), holder);
            break;
        }
        widget->setGeometry(c.place);
        std::vector<QWidget *> covers;
        for (const QRect &place : c.covers) {
            // Shifts the place from the widget's coordinates to the holder's: (40, 30) becomes
            // (45, 39) in the first case. The covers are made after the widget, so they are
            // stacked above it.
            covers.push_back(cover(holder, place.translated(c.place.topLeft())));
        }
        window.show();
        EXPECT_TRUE(painted_alike_around_covers(window, *widget, covers)) << c.name;
    }
}

TEST(AnimatedPicture, PaintsItsFrameAsALabelStretchesAMovie)
{
    platform::AnimatedPicture picture(QStringLiteral(":/animations/saludo.gif"));
    // Declared before the label, which does not own it, so that it outlives the label.
    QMovie movie(QStringLiteral(":/animations/saludo.gif"));
    QLabel label;
    label.setScaledContents(true);
    label.setMovie(&movie);
    // The sizes have different proportions, the last one much taller than wide, so width and
    // height must be stretched independently.
    for (const QSize size : {QSize(216, 171), QSize(243, 184), QSize(100, 300)}) {
        picture.resize(size);
        label.resize(size);
        picture.show();
        // Decodes the first frame without starting the movie, so the label has something to paint
        // and both sides show frame 0.
        movie.jumpToFrame(0);
        // The images must be equal pixel for pixel, with no allowance for rounding, so both must
        // scale the frame in the same way.
        EXPECT_EQ(picture.grab().toImage(), label.grab().toImage())
            << size.width() << "x" << size.height();
    }
}

} // namespace

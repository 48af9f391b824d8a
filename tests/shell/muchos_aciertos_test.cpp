/*
 * Checks the face screen in two layers: plain tests of the functions that compute slide
 * rectangles, background tiles, the panel frame and file names, then FaceScreen tests that show
 * the real modal form. A slide is a list of rectangles that begins with the starting position, so
 * n rectangles mean n - 1 waits on the form. show_once opens the form, fires its timer by hand and
 * lets the test close it. The globals face_number, face_effect and face_pending carry the state
 * from one showing to the next.
 */
#include "shell/muchos_aciertos.h"

#include "platform/image.h"
#include "platform/screen.h"
#include "platform/ticks.h"
#include "shell/dadaza.h"
#include "shell/game_services.h"
#include "tests/support/game_test.h"

#include <QDir>
#include <QFrame>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ostream>

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, in the namespace of FaceRect. Without it a failed comparison would print raw bytes
// instead of the four numbers.
void PrintTo(const FaceRect &r, std::ostream *out)
{
    *out << "(" << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ")";
}

namespace {

using test_support::ModalAnswers;
using test_support::WindowsTest;

// With these two sizes 800 / 100 gives 8 steps across. Going up, 8 steps of 80 take the top from
// 600 to -40, the first multiple that passes the upper edge.
const QSize screen_800x600(800, 600);
const QSize picture_100x80(100, 80);

TEST(FaceEffects, EveryEffectCrossesAnEightHundredBySixHundredScreenInEightSteps)
{
    // Rectangles are left, top, width, height. The sliding effects 1, 2, 3 and 7 keep a full 900 x
    // 680, one picture more than the screen both ways, while the others grow from a zero width or
    // height.
    struct Case {
        int effect;
        FaceRect opening_start;
        FaceRect opening_end;
        // Kept apart from opening_start because closing need not end where opening began: effect 5
        // starts at 0 x 0 but closes to a strip still 800 wide with height 0.
        FaceRect closing_end;
    };
    const Case cases[] = {
        {1, {0, 600, 900, 680}, {0, -40, 900, 680}, {0, 600, 900, 680}},
        {2, {800, 0, 900, 680}, {0, 0, 900, 680}, {800, 0, 900, 680}},
        {3, {0, 600, 900, 680}, {0, -40, 900, 680}, {0, 600, 900, 680}},
        {4, {0, 0, 900, 0}, {0, 0, 900, 640}, {0, 0, 900, 0}},
        {5, {800, 0, 0, 0}, {0, 0, 800, 640}, {800, 0, 800, 0}},
        {6, {0, 600, 0, 680}, {0, -40, 800, 680}, {0, 600, 0, 680}},
        {7, {800, 600, 900, 680}, {0, -40, 900, 680}, {800, 600, 900, 680}},
        {8, {0, 0, 0, 0}, {0, 0, 800, 640}, {0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const auto opening = face_opening_rectangles(c.effect, screen_800x600, picture_100x80);
        // Nine rectangles are the start plus eight steps. The assertion is fatal because front()
        // and back() on an empty list would be undefined.
        ASSERT_EQ(opening.size(), 9u) << "effect " << c.effect;
        EXPECT_EQ(opening.front(), c.opening_start) << "effect " << c.effect;
        EXPECT_EQ(opening.back(), c.opening_end) << "effect " << c.effect;

        // Closing starts from the rectangle where opening ended, as on the form, so its first
        // entry must repeat that rectangle unchanged.
        const auto closing =
            face_closing_rectangles(c.effect, opening.back(), screen_800x600, picture_100x80);
        ASSERT_EQ(closing.size(), 9u) << "effect " << c.effect;
        EXPECT_EQ(closing.front(), c.opening_end) << "effect " << c.effect;
        EXPECT_EQ(closing.back(), c.closing_end) << "effect " << c.effect;
    }
}

// The table test above looks at the two ends of a slide; here the positions between them are
// pinned, one for a moving edge (effect 2, 100 a step) and one for a growing height (effect 4, 80
// a step).
TEST(FaceEffects, EachStepMovesByOnePictureSize)
{
    const auto from_right = face_opening_rectangles(2, screen_800x600, picture_100x80);
    std::vector<int> lefts;
    for (const FaceRect &r : from_right) {
        lefts.push_back(r.left);
    }
    EXPECT_EQ(lefts, (std::vector<int>{800, 700, 600, 500, 400, 300, 200, 100, 0}));

    const auto unrolling = face_opening_rectangles(4, screen_800x600, picture_100x80);
    std::vector<int> heights;
    for (const FaceRect &r : unrolling) {
        heights.push_back(r.height);
    }
    EXPECT_EQ(heights, (std::vector<int>{0, 80, 160, 240, 320, 400, 480, 560, 640}));
}

// The two directions of effect 7 end separately. With a height of 250 the top goes 600, 350, 100,
// -150 and then stays, while the left edge still needs five more steps of 100 to reach 0.
TEST(FaceEffects, DiagonalSlideStopsRisingAtTheTopWhileItGoesOnLeft)
{
    // 2.4 picture heights but 8 picture widths on the screen.
    const auto steps = face_opening_rectangles(7, screen_800x600, QSize(100, 250));
    ASSERT_EQ(steps.size(), 9u);
    std::vector<int> tops;
    for (const FaceRect &r : steps) {
        tops.push_back(r.top);
    }
    EXPECT_EQ(tops, (std::vector<int>{600, 350, 100, -150, -150, -150, -150, -150, -150}));
    // After three steps the left edge is at 800 - 3 * 100 = 500, the moment the top has stopped.
    EXPECT_EQ(steps[3].left, 500);
    EXPECT_EQ(steps.back().left, 0);

    // Exactly on the edge: it stops at 0.
    const auto exact = face_opening_rectangles(7, screen_800x600, QSize(100, 200));
    // 600 - 3 * 200 is exactly 0, so a top of 0 already counts as arrived; a test for below zero
    // would take one step more and end at -200.
    EXPECT_EQ(exact[3].top, 0);
    EXPECT_EQ(exact.back().top, 0);
    EXPECT_EQ(exact.back().left, 0);
}

// A zero in either dimension is enough to stop both directions. Opening gives just its starting
// rectangle and closing just the one it was given, so a caller that walks the list makes no move
// and no wait.
TEST(FaceEffects, WithoutAPictureSizeNoEffectTakesAStep)
{
    const QSize no_pictures[] = {QSize(0, 0), QSize(0, 80), QSize(100, 0)};
    for (const QSize tile : no_pictures) {
        for (int effect = 1; effect <= face_effect_count; ++effect) {
            EXPECT_EQ(face_opening_rectangles(effect, screen_800x600, tile).size(), 1u)
                << "effect " << effect << ", picture " << tile.width() << "x" << tile.height();
            const FaceRect anywhere{0, 0, 0, 0};
            EXPECT_EQ(face_closing_rectangles(effect, anywhere, screen_800x600, tile),
                      std::vector<FaceRect>{anywhere})
                << "effect " << effect << ", picture " << tile.width() << "x" << tile.height();
        }
    }
}

TEST(FaceEffects, NoEffectTakesMoreStepsThanTheScreenAllows)
{
    // A face standing far beyond the screen would slide for ever.
    const FaceRect far_above{0, -1'000'000, 900, 680};
    const auto closing = face_closing_rectangles(1, far_above, screen_800x600, QSize(1, 1));
    // Crossing 800 pixels one at a time needs 801 rectangles including the start, so the bound
    // leaves room for a complete slide on this screen.
    EXPECT_LE(closing.size(), 803u);
    for (int effect = 1; effect <= face_effect_count; ++effect) {
        EXPECT_LE(face_opening_rectangles(effect, screen_800x600, QSize(1, 1)).size(), 803u)
            << "effect " << effect;
    }
}

// Nine showings are needed to see the wrap: the ninth entry is what next_face_effect returns for
// 8.
TEST(FaceEffects, AfterTheEighthEffectComesTheFirst)
{
    std::vector<int> effects;
    int effect = 1;
    for (int showing = 0; showing < 9; ++showing) {
        effects.push_back(effect);
        effect = next_face_effect(effect);
    }
    EXPECT_EQ(effects, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
}

TEST(FaceTiling, TilesStartAtOneOneAndCoverTheBackgroundRowByRow)
{
    const auto tiles = face_tile_positions(QSize(900, 680), picture_100x80);
    // Columns start at 1, 101 ... 801 and rows at 1, 81 ... 641, which makes 9 * 9 = 81 tiles, and
    // one more from the row that is begun past the bottom. Tile i of the full rows is in row i / 9
    // and column i % 9.
    ASSERT_EQ(tiles.size(), 82u);
    EXPECT_EQ(tiles[0], QPoint(1, 1));
    EXPECT_EQ(tiles[1], QPoint(101, 1));
    EXPECT_EQ(tiles[8], QPoint(801, 1));
    EXPECT_EQ(tiles[9], QPoint(1, 81));
    EXPECT_EQ(tiles[80], QPoint(801, 641));
    // The row test comes before the drawing: one tile falls below the area.
    EXPECT_EQ(tiles.back(), QPoint(1, 721));
}

// Tiles advance by the picture's size, so a zero in either dimension has to be caught before the
// walk; the answer is an empty list.
TEST(FaceTiling, APictureWithoutSizeGivesNoTiles)
{
    EXPECT_TRUE(face_tile_positions(QSize(900, 680), QSize(0, 80)).empty());
    EXPECT_TRUE(face_tile_positions(QSize(900, 680), QSize(100, 0)).empty());
}

TEST(FaceScreenLayout, TheDoubledFaceIsFramedInTheMiddleOfTheScreen)
{
    // The panel is twice the picture plus 16 each way: 216 x 176. Its left edge is 400 - 108 = 292
    // and its top 300 - 88 = 212.
    EXPECT_EQ(central_panel_rectangle(screen_800x600, picture_100x80),
              (FaceRect{292, 212, 216, 176}));
    // Halves are rounded down.
    EXPECT_EQ(central_panel_rectangle(QSize(801, 601), QSize(101, 81)),
              (FaceRect{400 - 109, 300 - 89, 218, 178}));
}

// The number goes in without leading zeros, and the path is relative, so it depends on the current
// folder at the time of loading.
TEST(FaceFiles, FacesAreNumberedPicturesInTheCarasFolder)
{
    EXPECT_EQ(face_file_name(1), QStringLiteral("caras/cara1.bmp"));
    EXPECT_EQ(face_file_name(12), QStringLiteral("caras/cara12.bmp"));
}

// A start folder holding the given face pictures, each 100 x 80 of one colour.
class FaceScreen : public WindowsTest {
protected:
    // The base set-up runs first. The old folder is stored before the assertions, since a fatal
    // failure leaves this method early but GoogleTest still calls TearDown, which needs it.
    void SetUp() override
    {
        WindowsTest::SetUp();
        previous_folder_ = QDir::currentPath();
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        // add_face relies on this folder: saving an image does not create missing folders.
        QDir().mkdir(QStringLiteral("caras"));
    }
    void TearDown() override
    {
        // Leaves the temporary folder before folder_ is destroyed with the fixture, because a
        // current folder cannot be removed on some systems.
        QDir::setCurrent(previous_folder_);
        WindowsTest::TearDown();
    }

    // The fatal assertion returns from this helper alone; the test that called it goes on after a
    // failed save.
    static void add_face(int number, const QColor &colour)
    {
        QImage picture(picture_100x80, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(face_file_name(number), "BMP"));
    }

    static TForm_muchos_aciertos &screen() { return *Form_muchos_aciertos; }

    // The colour of the face on show.
    static QColor face_colour()
    {
        // One pixel is enough because add_face fills the whole picture with a single colour.
        return screen().Image_central->picture().toImage().pixelColor(5, 5);
    }

    // Shows the face screen once; `while_shown` runs after the face came and
    // must close it.
    static void show_once(const std::function<void()> &while_shown)
    {
        // The answers have to be in place before show_modal, which does not return until the form
        // is closed. Calling Timer1Timer directly brings the face at once instead of after the
        // timer's interval.
        const ModalAnswers answers([&](platform::Form &shown) {
            ASSERT_EQ(&shown, &screen());
            screen().Timer1Timer();
            // When no picture could be loaded the timer handler has closed the form already, so
            // while_shown is skipped. Tests of missing pictures use this by passing a function
            // that fails if it runs.
            if (screen().isVisible()) {
                while_shown();
            }
        });
        screen().show_modal();
    }

private:
    QTemporaryDir folder_;
    QString previous_folder_;
};

TEST_F(FaceScreen, AHundredByEightyFaceIsTiledFramedAndSlidInFromTheRight)
{
    // The form covers the real screen area, so the expected slides are computed from that size and
    // not from 800 x 600.
    const QSize screen_size = platform::screen_area(screen()).size();
    const auto opening = face_opening_rectangles(2, screen_size, picture_100x80);
    const auto closing = face_closing_rectangles(2, opening.back(), screen_size, picture_100x80);
    // Without at least one step the lists of expected waits would be empty and the test would
    // prove nothing about the slide.
    ASSERT_GT(opening.size(), 1u);
    add_face(1, Qt::red);
    face_effect = 2;
    show_once([&] {
        EXPECT_EQ(screen().geometry(), QRect(QPoint(0, 0), screen_size));
        const FaceRect panel = central_panel_rectangle(screen_size, picture_100x80);
        EXPECT_EQ(screen().Panel_central->geometry(),
                  QRect(panel.left, panel.top, panel.width, panel.height));
        EXPECT_EQ(screen().Panel_central->size(), QSize(216, 176));
        // The doubled picture, 200 x 160, sits inside the panel with a border of 8 on each side: 8
        // + 200 + 8 = 216.
        EXPECT_EQ(screen().Image_central->geometry(), QRect(8, 8, 200, 160));
        EXPECT_EQ(screen().Image_fondopantalla->geometry(),
                  QRect(QPoint(0, 0), screen_size + picture_100x80));
        EXPECT_EQ(face_tile_width, 100);
        EXPECT_EQ(face_tile_height, 80);
        // Every step waited for, and the face where the last one put it.
        EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>(opening.size() - 1, 100));
        EXPECT_EQ(screen().face_rectangle(), opening.back());
        // The tiles from (1, 1) on, over the silver of the background.
        const QImage background = screen().Image_fondopantalla->picture().toImage();
        EXPECT_EQ(background.pixelColor(1, 1), QColor(Qt::red));
        EXPECT_EQ(background.pixelColor(background.width() - 1, background.height() - 1),
                  QColor(Qt::red));
        // Tiling starts at (1, 1), so the first pixel row and column keep the background colour.
        EXPECT_NE(background.pixelColor(0, 0), QColor(Qt::red));
        // Drops the opening's waits so that the check after the click sees the closing's alone.
        platform::waits::clear_requested();
        QTest::mouseClick(screen().Image_central, Qt::LeftButton);
    });
    EXPECT_FALSE(screen().isVisible());
    EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>(closing.size() - 1, 100));
    EXPECT_EQ(screen().face_rectangle(), closing.back());
    // Effect and face number move on when a showing is over, ready for the next one.
    EXPECT_EQ(face_effect, 3);
    EXPECT_EQ(face_pending, 1);
    EXPECT_EQ(face_number, 2);
}

TEST_F(FaceScreen, FacesGoRoundThePicturesPresentAndEffectsRoundTheEight)
{
    add_face(1, Qt::red);
    add_face(2, Qt::green);
    add_face(3, Qt::blue);
    std::vector<QColor> faces;
    std::vector<int> effects;
    // Eight showings over three pictures keep the two cycles apart: number 4 has no file, so the
    // fourth showing falls back to face 1 while the effect goes on to 4.
    for (int showing = 0; showing < 8; ++showing) {
        show_once([&] {
            faces.push_back(face_colour());
            effects.push_back(face_effect);
            QTest::mouseClick(screen().Image_fondopantalla, Qt::LeftButton, {}, QPoint(50, 50));
        });
    }
    const QColor red(Qt::red), green(Qt::green), blue(Qt::blue);
    EXPECT_EQ(faces, (std::vector<QColor>{red, green, blue, red, green, blue, red, green}));
    EXPECT_EQ(effects, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(face_effect, 1);
}

// Covers a modifier pressed alone and a function key besides ordinary ones, so the form must react
// to the key press itself and not to typed text.
TEST_F(FaceScreen, AnyKeyClosesTheFace)
{
    add_face(1, Qt::red);
    const Qt::Key keys[] = {Qt::Key_A,     Qt::Key_5,  Qt::Key_Escape, Qt::Key_Return,
                            Qt::Key_Space, Qt::Key_F1, Qt::Key_Shift};
    for (const Qt::Key key : keys) {
        bool closed = false;
        show_once([&] {
            QTest::keyClick(&screen(), key);
            // Read straight after the key, inside the showing; after show_once the form would be
            // hidden in either case.
            closed = !screen().isVisible();
        });
        EXPECT_TRUE(closed) << "key " << key;
    }
}

// The second showing asks for face 2, falls back to the missing face 1 and ends at 2 again, while
// the effect still advances: 2 after the first showing, 3 after the second.
TEST_F(FaceScreen, AMissingFacePictureClosesTheScreenAtOnceEveryTime)
{
    // No caras/cara1.bmp at all.
    for (int showing = 1; showing <= 2; ++showing) {
        show_once([] { ADD_FAILURE() << "the screen stayed open"; });
        EXPECT_FALSE(screen().isVisible());
        EXPECT_TRUE(waits_requested().empty()) << "no effect for a face never shown";
        EXPECT_EQ(face_number, 2);
        EXPECT_EQ(face_effect, 1 + showing);
        EXPECT_EQ(face_pending, 1) << "a face is due at the next showing";
    }
}

// Here the file exists and opens, so a test for existence alone would let it through; what counts
// is whether it loads as a picture.
TEST_F(FaceScreen, APictureThatIsNoPictureClosesTheScreenLikeAMissingOne)
{
    QFile damaged(face_file_name(1));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    show_once([] { ADD_FAILURE() << "the screen stayed open"; });
    EXPECT_FALSE(screen().isVisible());
    EXPECT_EQ(face_pending, 1);
}

// After the fallback the count continues from the face actually shown: 7 becomes 1, and the next
// number is 2, not 8.
TEST_F(FaceScreen, AMissingNumberFallsBackToTheFirstFace)
{
    add_face(1, Qt::red);
    add_face(2, Qt::green);
    face_number = 7;
    QColor shown;
    show_once([&] {
        shown = face_colour();
        screen().close();
    });
    EXPECT_EQ(shown, QColor(Qt::red));
    EXPECT_EQ(face_number, 2);
}

// Does not use show_once, since the timer must not have fired yet. Closing has to stop the timer,
// or a face would be loaded into a hidden form. The unused face number stays at 1, but the effect
// moves on to 2.
TEST_F(FaceScreen, AKeyBeforeTheFaceCameClosesItAndNoFaceComesLater)
{
    add_face(1, Qt::red);
    const ModalAnswers answers([](platform::Form &shown) {
        EXPECT_EQ(shown.geometry(), platform::screen_area(shown)) << "it covers the screen";
        EXPECT_TRUE(screen().face_rectangle().width == 0 && screen().face_rectangle().height == 0)
            << "nothing shows before the timer";
        EXPECT_TRUE(screen().Timer1->isActive());
        EXPECT_EQ(screen().Timer1->interval(), 500);
        QTest::keyClick(&shown, Qt::Key_X);
    });
    screen().show_modal();
    EXPECT_FALSE(screen().isVisible());
    EXPECT_FALSE(screen().Timer1->isActive());
    // No face was loaded yet: the closing has no step to take.
    EXPECT_TRUE(waits_requested().empty());
    EXPECT_EQ(face_pending, 1);
    EXPECT_EQ(face_number, 1);
    EXPECT_EQ(face_effect, 2);
}

// The layer has a size here but the tile size is still unknown, so a slide from this rectangle
// could not advance. The closing must take no step and let show_modal return.
TEST_F(FaceScreen, AClosingBeforeAnyFaceWasLoadedEnds)
{
    add_face(1, Qt::red);
    const ModalAnswers answers([](platform::Form &shown) {
        // Where an opening stopped, with no picture size known yet.
        screen().face_layer()->setGeometry(0, 0, 800, 600);
        shown.close();
    });
    face_effect = 1;
    screen().show_modal();
    EXPECT_FALSE(screen().isVisible());
    EXPECT_TRUE(waits_requested().empty());
}

} // namespace

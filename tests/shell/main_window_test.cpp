/*
 * Drives the main window by hand and checks what a player would see: labels, menu captions,
 * message boxes and the shared game_state. Tests of free functions come without a fixture, window
 * tests run on MainWindow, and tests that depend on files in the current directory run on
 * InStartFolder. Modal dialogs are answered by a callback and message boxes from a queue filled
 * beforehand, so nothing waits for a person. Clock ticks are made by calling Timer_iconoTimer
 * directly, and several tests stop Timer_icono after showing the window.
 */
#include "platform/animated_picture.h"
#include "platform/image.h"
#include "platform/push_panel.h"
#include "platform/screen.h"
#include "shell/dadaza.h"
#include "shell/game_services.h"
#include "shell/jugadors.h"
#include "shell/menu.h"
#include "tests/support/game_test.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMovie>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTimer>

namespace {

using platform::MessageAnswer;
using test_support::ModalAnswers;
using test_support::WindowsTest;

TEST(ExerciseClock, ShowsMinutesRightAlignedAndTwoDigitSeconds)
{
    struct Case {
        int seconds;
        const char *shown;
    };
    // Minutes are capped at 999 while the seconds keep running: 654321 s is 10905 min 21 s and
    // shows as "999 : 21". 59999 s is the last value that fits, being 999 * 60 + 59.
    const Case cases[] = {
        {0, "  0 : 00"},     {59, "  0 : 59"},    {60, "  1 : 00"},    {75, "  1 : 15"},
        {59999, "999 : 59"}, {60000, "999 : 00"}, {60059, "999 : 59"}, {654321, "999 : 21"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(exercise_time_text(c.seconds), QString::fromLatin1(c.shown)) << c.seconds;
    }
}

TEST(ScreenSize, OnlyAScreenBelow640By480IsTooSmall)
{
    EXPECT_FALSE(screen_too_small(640, 480));
    EXPECT_FALSE(screen_too_small(1920, 1080));
    // One pixel short in a single dimension is enough, whatever the other one is.
    EXPECT_TRUE(screen_too_small(639, 480));
    EXPECT_TRUE(screen_too_small(640, 479));
}

TEST(BackgroundTiles, FirstRowFromZeroAndLaterRowsFromOneUpToTheWidthItself)
{
    // An area of 1000 by 150 with a 100 by 100 picture needs two visible rows, at y 0 and y 100.
    const std::vector<QPoint> tiles = tile_positions(1000, 150, 100, 100);
    std::vector<int> first_row;
    std::vector<int> second_row;
    for (const QPoint &tile : tiles) {
        // The last wrap may place a tile below the area, where nothing shows.
        if (tile.y() < 150) {
            (tile.y() == 0 ? first_row : second_row).push_back(tile.x());
        }
        EXPECT_TRUE(tile.y() == 0 || tile.y() == 100 || tile.y() >= 150) << tile.y();
    }
    // A tile is still placed at x 1000, equal to the width, which makes 11 in the first row.
    // Starting from 1, the later row ends at 901, because the next step, 1001, is past the width.
    EXPECT_EQ(first_row, (std::vector<int>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    EXPECT_EQ(second_row, (std::vector<int>{1, 101, 201, 301, 401, 501, 601, 701, 801, 901}));
}

TEST(BackgroundTiles, APictureWithoutWidthOrHeightIsNotTiled)
{
    // A step of zero would never reach the edge of the area, so the answer must be an empty list.
    EXPECT_TRUE(tile_positions(1000, 800, 0, 100).empty());
    EXPECT_TRUE(tile_positions(1000, 800, 100, 0).empty());
}

// Adds the first clock tick to WindowsTest. That tick opens the player dialog, so a test about
// later ticks has to get it over with first.
class MainWindow : public WindowsTest {
protected:
    // Runs the first clock tick with the player dialog answered by `answer`.
    void first_tick(const std::function<void(platform::Form &)> &answer)
    {
        // Must exist before the tick, because the callback runs inside Timer_iconoTimer while the
        // dialog is open. The callback has to close the dialog for the tick to go on.
        const ModalAnswers answers(answer);
        Form_menu->Timer_iconoTimer();
    }
};

TEST_F(MainWindow, StartsWithOnePlayerCalledSinNombre)
{
    EXPECT_EQ(game_state.player_count, 1);
    EXPECT_EQ(game_state.current_player, 1);
    // The same single player sits at index 0 in player_results but at index 1 in player_points.
    EXPECT_STREQ(player_results[0].name, "Sin nombre");
    EXPECT_STREQ(player_points[1].name, "Sin nombre");
    EXPECT_EQ(start_directory, QDir::currentPath());
    EXPECT_EQ(Form_menu->windowTitle(), QStringLiteral("La lumbo."));
}

TEST_F(MainWindow, TheMenuTreeHasItsCaptionsChecksAndVisibility)
{
    struct Case {
        QAction *item;
        const char *caption;
        bool checked;
    };
    const Case cases[] = {
        {Form_menu->Iniciarnuevojuego1, "Iniciar &nueva jugada...", false},
        {Form_menu->Terminar1, "&Terminar", false},
        {Form_menu->Iniciolumbossinllevarse1, "&Inicio lumbos sin llevarse", false},
        {Form_menu->Clculomental1, "C&álculo mental", false},
        {Form_menu->Cambiodeturnojugadoresautomtico1, "Cambio de jugador &automático", true},
        {Form_menu->Cambiodeturnojugadoresmanual1, "Cambio de jugador &manual", false},
        {Form_menu->Modo1sumaralacolumnasiguiente1, "Modo &1, sumar al sustraendo siguiente", true},
        {Form_menu->Marcarmanualmentecuandomellevo, "Hay que marcar &manualmente cuando me llevo",
         true},
        {Form_menu->Nomarcarnuncacuandomellevo1, "&No marcar nunca cuando me llevo", false},
        {Form_menu->Concuatrocolumnas2, "Con &cuatro columnas", false},
        {Form_menu->Leerjugadoresdearchivo1, "&Leer jugadores y resultados de archivo...", false},
        {Form_menu->Versin1, "&Versión y contacto...", false},
    };
    for (const Case &c : cases) {
        // The text of an action keeps the ampersand that marks its access key, so the expected
        // captions carry it too. They hold accented letters, hence fromUtf8.
        EXPECT_EQ(c.item->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(c.item->isChecked(), c.checked) << c.caption;
        EXPECT_TRUE(c.item->shortcut().isEmpty()) << c.caption;
    }
    EXPECT_FALSE(Form_menu->Directoriodepuntuaciones1->isVisible());
    const QStringList menus = {"&Opciones",  "&Juegos",     "&Configuración",
                               "&Impresión", "&Resultados", "&Ayuda"};
    QStringList shown;
    for (QMenu *menu : {Form_menu->Opciones1, Form_menu->Juegos1, Form_menu->Opciones2,
                        Form_menu->Impresin1, Form_menu->Resultados1, Form_menu->Ayuda1}) {
        shown << menu->title();
    }
    EXPECT_EQ(shown, menus);
}

TEST_F(MainWindow, HintsOfControlsAndMenuItemsAreMirroredInBothHintLabels)
{
    // Qt offers a status tip event to the widget and then to its parents until one accepts it, so
    // a hint sent to a panel can be handled further up.
    QStatusTipEvent over_panel(Form_menu->Panel4->statusTip());
    QApplication::sendEvent(Form_menu->Panel4, &over_panel);
    EXPECT_EQ(Form_menu->Label_ayudas_hint1->text(),
              QStringLiteral("Dadaza con llevadas de dos y tres columnas"));
    EXPECT_EQ(Form_menu->Label_ayudas_hint2->text(), Form_menu->Label_ayudas_hint1->text());

    // showStatusText sends the action's tip as the same kind of event, here to the menu bar, so
    // menu hints and control hints must end in the same labels.
    Form_menu->Terminar1->showStatusText(Form_menu->menuBar());
    EXPECT_EQ(Form_menu->Label_ayudas_hint2->text(), QStringLiteral("Acabar el juego"));

    // An empty tip has to blank the labels; otherwise the last hint would stay after the mouse has
    // left.
    QStatusTipEvent nothing_under_mouse{QString()};
    QApplication::sendEvent(Form_menu->Label_tiempo, &nothing_under_mouse);
    EXPECT_EQ(Form_menu->Label_ayudas_hint1->text(), QString());
}

TEST_F(MainWindow, TheCloseBoxIsRefusedUntilTheWayOut)
{
    Form_menu->show();
    // A real tick delivered later would open the player dialog with no callback to answer it.
    Form_menu->Timer_icono->stop();
    EXPECT_FALSE(Form_menu->close());
    EXPECT_TRUE(Form_menu->isVisible());
    // This flag alone turns the refusal into a close; nothing else changes between the two calls.
    game_state.close_allowed = 1;
    EXPECT_TRUE(Form_menu->close());
}

TEST_F(MainWindow, TerminarAnsweredNoLeavesTheGameRunningWithNoBoard)
{
    // Set up as if an exercise were under way, so that the resets checked below can be seen.
    game_state.current_kind = kind_one_column;
    game_state.clock_running = 1;
    answer_boxes({MessageAnswer::no});
    Form_menu->Terminar1->trigger();
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_EQ(boxes_shown()[0].text,
              QStringLiteral("\n¿Estás seguro de que deseas terminar \n\ndefinitivamente este "
                             "juego?\n"));
    EXPECT_EQ(boxes_shown()[0].caption, QStringLiteral("Dadaza"));
    EXPECT_EQ(boxes_shown()[0].icon, platform::MessageIcon::question);
    EXPECT_EQ(boxes_shown()[0].buttons, platform::MessageButtons::yes_no);
    // Answering no keeps the game open but does not bring the exercise back: the board kind and
    // the clock are reset all the same.
    EXPECT_EQ(game_state.close_allowed, 0);
    EXPECT_EQ(game_state.current_kind, kind_none);
    EXPECT_EQ(game_state.clock_running, 0);
}

TEST_F(MainWindow, TheWayOutAsksAboutUnsavedResults)
{
    struct Case {
        const char *name;
        int results_saved;
        std::vector<MessageAnswer> answers;
        std::size_t boxes;
        int close_allowed;
    };
    // The second question asks whether to go back, so its yes means stay. Yes then yes leaves
    // close_allowed at 0, while yes then no sets it to 1.
    const Case cases[] = {
        {"saved results: one question", 1, {MessageAnswer::yes}, 1, 1},
        {"unsaved, back to save them", 0, {MessageAnswer::yes, MessageAnswer::yes}, 2, 0},
        {"unsaved, leave anyway", 0, {MessageAnswer::yes, MessageAnswer::no}, 2, 1},
    };
    for (const Case &c : cases) {
        // Boxes and the close flag outlive a pass of the loop, so without this reset a row would
        // count the boxes of the row before it.
        platform::message_boxes::clear();
        game_state.close_allowed = 0;
        game_state.results_saved = c.results_saved;
        for (const MessageAnswer answer : c.answers) {
            platform::message_boxes::queue_answer(answer);
        }
        Form_menu->Terminar1Click();
        EXPECT_EQ(boxes_shown().size(), c.boxes) << c.name;
        EXPECT_EQ(game_state.close_allowed, c.close_allowed) << c.name;
        if (c.boxes == 2) {
            EXPECT_EQ(boxes_shown()[1].text,
                      QStringLiteral("\nLos resultados actuales no se han guardado.\n¿ Deseas "
                                     "volver para poder guardarlos (Opción 'Control de "
                                     "resultados') ?\n"))
                << c.name;
        }
    }
}

TEST_F(MainWindow, ACancelledFirstPlayerDialogKeepsTheOnePlayer)
{
    first_tick([](platform::Form &dialog) {
        EXPECT_EQ(&dialog, Form_jugadores);
        // The count is already 0 while the dialog is open, so closing it without entering anyone
        // must put the one default player back.
        EXPECT_EQ(game_state.player_count, 0);
        dialog.close();
    });
    EXPECT_EQ(game_state.player_count, 1);
    EXPECT_STREQ(player_results[0].name, "Sin nombre");
    EXPECT_TRUE(Form_menu->Timer_icono->isActive());
    // One tick per second is what lets the clock add 1 to exercise_seconds at each tick.
    EXPECT_EQ(Form_menu->Timer_icono->interval(), 1000);

    // Later ticks never ask again.
    int dialogs = 0;
    first_tick([&](platform::Form &dialog) {
        ++dialogs;
        dialog.close();
    });
    EXPECT_EQ(dialogs, 0);
}

TEST_F(MainWindow, TheClockCountsOnlyWhileAnExerciseRunsAndTheWindowIsNotMinimised)
{
    // Gets the player dialog out of the way, so the direct ticks below only move the clock.
    first_tick([](platform::Form &dialog) { dialog.close(); });
    game_state.clock_running = 1;
    game_state.exercise_seconds = 74;
    Form_menu->Timer_iconoTimer();
    EXPECT_EQ(game_state.exercise_seconds, 75);
    EXPECT_EQ(Form_menu->Label_tiempo->text(), QStringLiteral("  1 : 15"));

    game_state.clock_running = 0;
    Form_menu->Timer_iconoTimer();
    EXPECT_EQ(game_state.exercise_seconds, 75);

    // The clock is switched on again so that the minimised window is the only reason left for it
    // to stand still.
    game_state.clock_running = 1;
    Form_menu->showMinimized();
    Form_menu->Timer_iconoTimer();
    EXPECT_EQ(game_state.exercise_seconds, 75);
    Form_menu->showNormal();
    Form_menu->Timer_iconoTimer();
    EXPECT_EQ(game_state.exercise_seconds, 76);
}

// A start folder of the test's own, and back to the previous one afterwards.
class InStartFolder : public MainWindow {
protected:
    void SetUp() override
    {
        // Stored before the assertion, because TearDown runs even when SetUp fails and needs a
        // folder to return to. The change of folder comes before the base SetUp, since start-up
        // records the current directory in start_directory.
        previous_ = QDir::currentPath();
        ASSERT_TRUE(folder_.isValid());
        QDir::setCurrent(folder_.path());
        MainWindow::SetUp();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse. The temporary folder is deleted with the fixture object, after
        // TearDown, and some systems refuse to delete a folder that is still the current one.
        MainWindow::TearDown();
        QDir::setCurrent(previous_);
    }
    void write_file(const QString &name, const QByteArray &bytes)
    {
        // The file is closed when this object goes out of scope, so the bytes are on disk once the
        // helper returns. A failed assertion here leaves only the helper, not the calling test.
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder_;
    QString previous_;
};

TEST_F(InStartFolder, TheBackgroundPictureIsShownOverTheClientArea)
{
    QImage picture(100, 80, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Written after SetUp but before show(), which works because the picture is loaded when the
    // window is shown.
    ASSERT_TRUE(picture.save(folder_.filePath("fondo.bmp")));
    Form_menu->show();
    Form_menu->Timer_icono->stop();
    EXPECT_TRUE(Form_menu->Image_fondopantalla_tmp->has_picture());
    EXPECT_EQ(Form_menu->Image_fondopantalla_tmp->geometry(), Form_menu->centralWidget()->rect());
    // The tiles lie behind, on the background's own canvas.
    const QImage tiles = Form_menu->Image_fondopantalla->picture().toImage();
    ASSERT_FALSE(tiles.isNull());
    // The middle of the first 100 by 80 tile.
    EXPECT_EQ(tiles.pixelColor(50, 40), QColor(Qt::red));
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(QDir::currentPath(), start_directory);
}

TEST_F(InStartFolder, ADamagedBackgroundPictureIsReportedAndNotShown)
{
    write_file("fondo.bmp", "no es un dibujo");
    Form_menu->show();
    Form_menu->Timer_icono->stop();
    // Must stop the test on failure, as the next lines index the first box.
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_EQ(boxes_shown()[0].text, QStringLiteral("Error en archivo de dibujo para fondo."));
    EXPECT_TRUE(boxes_shown()[0].notice);
    EXPECT_FALSE(Form_menu->Image_fondopantalla_tmp->has_picture());
}

TEST_F(InStartFolder, WithoutOptionalFilesTheGameStartsSilently)
{
    // The folder is empty. A missing picture or tune is normal and gives no message, unlike a
    // damaged one.
    Form_menu->show();
    first_tick([](platform::Form &dialog) { dialog.close(); });
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_FALSE(Form_menu->Image_fondopantalla_tmp->has_picture());
    EXPECT_EQ(game_state.music_available, 0);
}

TEST_F(InStartFolder, MusicThatIsNotMidiIsReportedAndStaysOff)
{
    write_file("acierto.mid", "esto no es musica");
    // The tune is opened by the tick, not by showing the window, so this test never shows it.
    first_tick([](platform::Form &dialog) { dialog.close(); });
    ASSERT_EQ(boxes_shown().size(), 1u);
    EXPECT_EQ(boxes_shown()[0].text,
              QStringLiteral("Error al abrir archivo de sonido para MediaPlayer."));
    EXPECT_EQ(game_state.music_available, 0);
}

TEST_F(InStartFolder, TheRewardMusicIsOpenedAtTheFirstTick)
{
    QFile sample(QStringLiteral(DADAZA_SOURCE_DIR "/data/acierto.mid"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    // Copied into the start folder under the name the game looks for, since a real MIDI file is
    // needed for the player to open.
    write_file("acierto.mid", sample.readAll());
    first_tick([](platform::Form &dialog) { dialog.close(); });
    EXPECT_TRUE(boxes_shown().empty());
    EXPECT_EQ(game_state.music_available, 1);
    EXPECT_TRUE(Form_menu->MediaPlayer1.is_open());
}

TEST_F(MainWindow, AScreenTooSmallForTheGameIsWarnedAboutAtTheFirstShowing)
{
    const QString warning = QStringLiteral(
        "\nEste programa ha diso diseñado para una resolución mínima de pantalla de 640x480 "
        "pixels. \n\nSi se usa una resolución menor, algunas zonas de la pantalla de juego, no "
        "serán visibles.\n\nSe recomienda cambiar la resolución de la pantalla, como mínimo a "
        "640x480.\n");
    const struct {
        QSize screen;
        bool warned;
    } cases[] = {{{640, 480}, false}, {{639, 480}, true}, {{640, 479}, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width() << "x" << c.screen.height());
        // A main window that has not shown yet.
        windows.reset();
        // The old set is destroyed first. A plain assignment would build the new windows while the
        // old ones still lived, and the forms are reached through shared globals.
        windows = std::make_unique<GameWindows>();
        // The size is read at the first showing, so it may be set after the windows are built but
        // must be in place before show().
        platform::screens::pretend_size(c.screen);
        platform::message_boxes::clear();
        Form_menu->show();
        Form_menu->Timer_icono->stop();
        // Restored before the assertions, so that a failing one cannot leave the pretended size to
        // later tests.
        platform::screens::clear();
        ASSERT_EQ(boxes_shown().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            const auto &box = boxes_shown()[0];
            EXPECT_EQ(box.text, warning);
            EXPECT_EQ(box.caption, QStringLiteral("Dadaza"));
            EXPECT_EQ(box.icon, platform::MessageIcon::information);
            EXPECT_EQ(box.buttons, platform::MessageButtons::ok);
            EXPECT_FALSE(box.notice);
            EXPECT_EQ(box.owner, Form_menu);
        }
    }
}

// Stopped on its last frame after each hit, the animation must rest there on
// the picture it starts from.
TEST(HitAnimation, EndsOnTheRestingPictureItStartsFrom)
{
    QMovie movie(QStringLiteral(":/animations/acierto.gif"));
    ASSERT_EQ(movie.frameCount(), 15);
    std::vector<QImage> frames;
    for (int frame = 0; frame < movie.frameCount(); ++frame) {
        ASSERT_TRUE(movie.jumpToFrame(frame));
        // QImage comparison also looks at the pixel format, so all frames are brought to one
        // format first.
        frames.push_back(movie.currentImage().convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_TRUE(frames.back() == frames.front());
    // With 15 frames this is frame 7. Without this check a still picture would pass the test
    // above.
    EXPECT_FALSE(frames[frames.size() / 2] == frames.front()) << "and moves in between";
}

TEST_F(MainWindow, TheSecondAnimationStopsAtTheEndOfItsPass)
{
    Form_menu->GIFImage2->start();
    ASSERT_TRUE(Form_menu->GIFImage2->animating());
    // Emitted by hand in place of waiting for the frames to play through. The stop must have taken
    // effect by the time emit returns.
    emit Form_menu->GIFImage2->wrapped();
    EXPECT_FALSE(Form_menu->GIFImage2->animating());
}

} // namespace

/*
 * Checks what the boards have in common: the keys they let in, how an answer is read, their frame,
 * Tab order, picture and place, and the digit-by-digit rule of the column boards. Some tests go
 * through the game's own boards by kind; others build small boards on BoardForm or ColumnBoard
 * with a design of their own. TwoColumnTestBoard writes its overridden steps into a log, which the
 * ColumnRule tests compare with sounds, waits and counters to prove the order of things. Where a
 * wrong digit may open a dialog, a ModalAnswers closes it, as the typing call does not return
 * before that.
 */
#include "boards/DADAZA1.h"
#include "boards/board_frame.h"
#include "platform/gradient_button.h"
#include "platform/image.h"
#include "platform/memo.h"
#include "shell/aviso_error.h"
#include "shell/dadaza.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "tests/support/board_offsets.h"
#include "tests/support/game_test.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

namespace {

using test_support::GameTest;
using test_support::ModalAnswers;
using test_support::WindowsTest;

// The names as sounds_played() lists them. The tests compare whole lists, so a sound too many
// fails as well as one missing.
const QString hit_wave_name = QStringLiteral("acierto_cuenta");
const QString miss_wave_name = QStringLiteral("fallo_numero");
const QString key_wave_name = QStringLiteral("tecla");

// All ten digits are tried, and among the refused keys are '/' and ':', the neighbours of '0' and
// '9', which catch a range one too wide.
TEST(KeyFilter, OnlyDigitsAndBackspacePass)
{
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_TRUE(key_passes_filter(c)) << c;
    }
    EXPECT_TRUE(key_passes_filter('\b'));
    struct Case {
        const char *name;
        char key;
    };
    // The bytes from 128 up are negative where char is signed, so they also try a filter that
    // compares without regard to the sign.
    const Case refused[] = {
        {"Enter", '\r'},
        {"space", ' '},
        {"letter", 'a'},
        {"minus", '-'},
        {"plus", '+'},
        {"Escape", 27},
        {"tab", '\t'},
        {"next to '0'", '/'},
        {"next to '9'", ':'},
        {"n with tilde", static_cast<char>(0xF1)},
        {"byte 128", static_cast<char>(0x80)},
        {"byte 255", static_cast<char>(0xFF)},
    };
    for (const Case &c : refused) {
        EXPECT_FALSE(key_passes_filter(c.key)) << c.name;
    }
}

// Spaces, zeros and a sign before the number are accepted, but nothing after it: " 5" is 5 while
// "5 " is -1. The eleven nines do not fit in 32 bits and give -1 too, not a cut-off number.
TEST(AnswerValue, ReadsADecimalIntegerAndAnythingElseAsMinusOne)
{
    struct Case {
        const char *text;
        int value;
    };
    const Case cases[] = {
        {"0", 0},   {"7", 7},  {"007", 7}, {"250", 250},        {" 5", 5},
        {"-3", -3}, {"+4", 4}, {"", -1},   {"x", -1},           {"5 ", -1},
        {"1a", -1}, {"-", -1}, {" ", -1},  {"99999999999", -1}, {"\xc3\xb1", -1},
    };
    for (const Case &c : cases) {
        // The texts are UTF-8, so the last case is one letter outside ASCII rather than two.
        EXPECT_EQ(answer_value(QString::fromUtf8(c.text)), c.value) << c.text;
    }
}

// The frame's settings, as every board shows them; the mental board alone has
// a single border with the system menu, and a menu bar above its client area.
TEST_F(WindowsTest, EveryBoardIsATopmostFixedDialogOfTheMainWindowWithOnlyTheCloseBox)
{
    struct Case {
        std::int32_t kind;
        const char *caption;
        QSize client;
        QColor colour;
    };
    const Case cases[] = {
        {kind_one_column, "Dadaza, inicio SIN llevarse", {442, 301}, {112, 218, 170}},
        {kind_one_column_borrow, "Dadaza, inicio CON llevadas", {444, 298}, {112, 218, 170}},
        {kind_two_columns, "Dadaza, SIN llevarse", {458, 280}, {112, 218, 170}},
        {kind_three_columns, "Dadaza, SIN llevadas", {503, 285}, {112, 218, 170}},
        {kind_two_columns_borrow, "Dadaza, CON llevadas", {458, 319}, {94, 213, 159}},
        {kind_three_columns_borrow, "Dadaza, CON llevadas", {482, 321}, {89, 213, 157}},
        {kind_four_columns_borrow, "Dadaza, perfeccionamiento", {535, 355}, {102, 215, 164}},
        {kind_mental, "Cálculo mental con lumbos", {505, 256}, {187, 187, 255}},
    };
    for (const Case &c : cases) {
        // The cast keeps a null pointer null, so the assertion below still catches a kind without
        // a board.
        auto *board = static_cast<BoardForm *>(board_of_kind(c.kind));
        ASSERT_NE(board, nullptr) << c.kind;
        EXPECT_EQ(board->kind(), c.kind);
        EXPECT_EQ(board->windowTitle(), QString::fromUtf8(c.caption)) << c.kind;
        const bool mental = c.kind == kind_mental;
        // The menu bar takes its height from the window and not from the client area, so the
        // mental board is 256 pixels high inside and 256 plus the bar outside.
        const int menu_height = mental ? board->menu_bar()->height() : 0;
        EXPECT_EQ(board->client_area()->size(), c.client) << c.kind;
        EXPECT_EQ(board->minimumSize(), c.client + QSize(0, menu_height)) << c.kind;
        // Equal smallest and largest sizes are what makes the window fixed.
        EXPECT_EQ(board->maximumSize(), board->minimumSize()) << c.kind;
        EXPECT_EQ(board->palette().color(QPalette::Window), c.colour) << c.kind;
        const Qt::WindowFlags flags = board->windowFlags();
        // A dialog of the main window: no panel button of its own.
        EXPECT_EQ(board->windowType(), Qt::Dialog) << c.kind;
        EXPECT_EQ(board->parentWidget(), Form_menu) << c.kind;
        EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint)) << c.kind;
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << c.kind;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << c.kind;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << c.kind;
        EXPECT_TRUE(board->key_preview()) << c.kind;
        // Creating the boards must not show them; that is left to show_board().
        EXPECT_FALSE(board->isVisible()) << c.kind;
    }
}

TEST_F(WindowsTest, EveryBoardLetsOnlyDigitsAndBackspaceIntoItsAnswerBox)
{
    // A column board compares the digit at once and empties the box again.
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    for (const std::int32_t kind :
         {kind_one_column, kind_one_column_borrow, kind_two_columns, kind_three_columns,
          kind_two_columns_borrow, kind_three_columns_borrow, kind_four_columns_borrow,
          kind_mental}) {
        auto *board = static_cast<BoardForm *>(board_of_kind(kind));
        // Room for three characters, so that a refused key is kept out by the filter and not by a
        // box already full.
        board->Memo_res->setMaxLength(3);
        board->show();
        // Qt gives a widget the keyboard focus only within the active window, so the board is made
        // active before the focus is set.
        QApplication::setActiveWindow(board);
        board->Memo_res->setFocus();
        std::vector<QString> typed;
        // Watches the text as it changes, because on a column board the digit is gone again by the
        // time keyClicks() returns.
        const QMetaObject::Connection watch =
            QObject::connect(board->Memo_res, &QLineEdit::textChanged, [&](const QString &text) {
                // Skips the change that empties the box, which is no typed character.
                if (!text.isEmpty()) {
                    typed.push_back(text);
                }
            });
        QTest::keyClicks(board->Memo_res, "a- 7.");
        QTest::keyClick(board->Memo_res, Qt::Key_Return);
        // Sent as bare text without a key code, so that the filter has to judge the character
        // itself.
        QTest::sendKeyEvent(QTest::Click, board->Memo_res, Qt::Key_unknown, QString(QChar(0xF1)),
                            Qt::NoModifier);
        // Of the five characters, Return and the last letter, the 7 alone has reached the box, and
        // once.
        EXPECT_EQ(typed, std::vector<QString>{QStringLiteral("7")}) << kind;
        // On these three kinds the digit waits in the box for a button, so Backspace below has
        // something to delete; on the others it meets an empty box.
        const bool checked_by_button =
            kind == kind_one_column || kind == kind_one_column_borrow || kind == kind_mental;
        if (checked_by_button) {
            EXPECT_EQ(board->Memo_res->text(), QStringLiteral("7")) << kind;
        }
        QTest::keyClick(board->Memo_res, Qt::Key_Backspace);
        EXPECT_EQ(board->Memo_res->text(), QString()) << kind;
        // The slot refers to typed, which ends with this turn of the loop, while the board and its
        // box live on.
        QObject::disconnect(watch);
        board->close();
    }
}

// A design takes pointers to its counters. The two small boards below share these, and no test
// reads them.
std::int32_t unused_hits = 0;
std::int32_t unused_misses = 0;

// A board that filters the keys on its window, with a button beside the box.
class WindowFilterBoard : public BoardForm {
public:
    // The base has made Memo_res by the time this body runs, so the box can be placed here and the
    // button follows it in the order of creation.
    WindowFilterBoard()
        : BoardForm(Form_menu, {.kind = kind_two_columns_borrow,
                                .caption = "Filtro en la ventana",
                                .client_width = 458,
                                .client_height = 319,
                                .first_show_offset = {150, 125},
                                .colour = {94, 213, 159},
                                .background = "fondo2.bmp",
                                .key_filter = KeyFilterPlace::window,
                                .hit_count = &unused_hits,
                                .miss_count = &unused_misses})
    {
        Memo_res->setGeometry(370, 185, 51, 61);
        button = new platform::GradientButton(QStringLiteral("&Me llevo..."), this);
        button->setGeometry(176, 267, 201, 41);
        FormCreate();
    }
    platform::GradientButton *button;
};

// The window sees the keys of all its children, so a filter there could also swallow Tab, or the
// space that presses a button. The test sends both after showing that the box itself refuses a
// space.
TEST_F(WindowsTest, TabAndTheButtonsKeysStillWorkOnABoardThatFiltersOnItsWindow)
{
    WindowFilterBoard board;
    int presses = 0;
    QObject::connect(board.button, &QPushButton::clicked, &board, [&] { ++presses; });
    board.show();
    QApplication::setActiveWindow(&board);
    // The box has the focus as soon as the board is shown, without a click or a setFocus().
    ASSERT_TRUE(board.Memo_res->hasFocus());
    // The letter and the space are dropped and the 4 stays, since this board has no column rule
    // that would compare it and empty the box.
    QTest::keyClicks(board.Memo_res, "x 4");
    EXPECT_EQ(board.Memo_res->text(), QStringLiteral("4"));
    QTest::keyClick(board.Memo_res, Qt::Key_Tab);
    EXPECT_TRUE(board.button->hasFocus());
    // The same key the box refused now presses the button, once, and leaves the answer as it was.
    QTest::keyClick(board.button, Qt::Key_Space);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(board.Memo_res->text(), QStringLiteral("4"));
}

// The counterpart of the test above on one of the game's own boards: Tab is no digit, yet it must
// move the focus on.
TEST_F(WindowsTest, TabLeavesTheAnswerBoxOfABoardThatFiltersOnTheBox)
{
    show_board(kind_one_column);
    QApplication::setActiveWindow(Form_dadaza1);
    ASSERT_TRUE(Form_dadaza1->Memo_res->hasFocus());
    QTest::keyClick(Form_dadaza1->Memo_res, Qt::Key_Tab);
    EXPECT_TRUE(Form_dadaza1->Color95Button1->hasFocus());
    close_current_board();
}

// A board whose answer box comes second of three Tab stops.
class SecondInTabOrderBoard : public BoardForm {
public:
    // The box is made by the base, ahead of both buttons, so the order of creation alone would put
    // it first. The tab place counts from 0, so 1 puts it between "Uno" and "Dos".
    SecondInTabOrderBoard()
        : BoardForm(Form_menu, {.kind = kind_one_column,
                                .caption = "Segundo en el orden",
                                .client_width = 442,
                                .client_height = 301,
                                .first_show_offset = {150, 138},
                                .colour = {112, 218, 170},
                                .background = "fondo2.bmp",
                                .key_filter = KeyFilterPlace::answer_box,
                                .hit_count = &unused_hits,
                                .miss_count = &unused_misses,
                                .answer_tab_place = 1})
    {
        first = new platform::GradientButton(QStringLiteral("Uno"), this);
        last = new platform::GradientButton(QStringLiteral("Dos"), this);
        FormCreate();
    }
    platform::GradientButton *first;
    platform::GradientButton *last;
};

TEST_F(WindowsTest, TheAnswerBoxTakesItsPlaceInTheTabOrder)
{
    SecondInTabOrderBoard board;
    board.show();
    QApplication::setActiveWindow(&board);
    // Starts at the first stop and goes once round: "Uno", the box, "Dos", and from the last back
    // to "Uno".
    board.first->setFocus();
    QTest::keyClick(board.first, Qt::Key_Tab);
    EXPECT_TRUE(board.Memo_res->hasFocus());
    QTest::keyClick(board.Memo_res, Qt::Key_Tab);
    EXPECT_TRUE(board.last->hasFocus());
    QTest::keyClick(board.last, Qt::Key_Tab);
    EXPECT_TRUE(board.first->hasFocus());
}

// A board started in a folder with or without its background picture.
class BoardCreation : public GameTest {
protected:
    // The designs name their pictures without a folder, so the temporary folder becomes the
    // current one before a test creates the windows.
    void SetUp() override
    {
        GameTest::SetUp();
        // Kept before the assertion, because TearDown() runs even when that fails and needs a
        // folder to go back to.
        previous_ = QDir::currentPath();
        ASSERT_TRUE(folder_.isValid());
        QDir::setCurrent(folder_.path());
    }
    void TearDown() override
    {
        // Undoes SetUp() backwards: the windows go while the rest of the game's state still
        // stands, and the process leaves the folder before folder_ deletes it.
        windows_.reset();
        QDir::setCurrent(previous_);
        GameTest::TearDown();
    }
    void save_picture(const QString &name, const QColor &colour)
    {
        // One colour all over, so a single pixel is enough to tell which file a board has loaded.
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(folder_.filePath(name)));
    }
    // Called by each test itself, after it has put its files in place; a picture saved later would
    // miss the creation of the boards.
    void create_windows() { windows_ = std::make_unique<GameWindows>(); }

    QTemporaryDir folder_;
    QString previous_;
    std::unique_ptr<GameWindows> windows_;
};

// The two files differ in colour, so a board that loads the other's picture fails: seven kinds
// must show yellow and the mental board magenta.
TEST_F(BoardCreation, TheBoardsLoadTheirBackgroundPictureWhenItsFileExists)
{
    save_picture(QStringLiteral("fondo2.bmp"), Qt::yellow);
    save_picture(QStringLiteral("mental.bmp"), Qt::magenta);
    create_windows();
    for (const std::int32_t kind :
         {kind_one_column, kind_one_column_borrow, kind_two_columns, kind_three_columns,
          kind_two_columns_borrow, kind_three_columns_borrow, kind_four_columns_borrow}) {
        const auto *board = static_cast<BoardForm *>(board_of_kind(kind));
        ASSERT_TRUE(board->Image1->has_picture()) << kind;
        EXPECT_EQ(board->Image1->picture().toImage().pixelColor(0, 0), QColor(Qt::yellow));
    }
    const auto *mental = static_cast<BoardForm *>(board_of_kind(kind_mental));
    ASSERT_TRUE(mental->Image1->has_picture());
    EXPECT_EQ(mental->Image1->picture().toImage().pixelColor(0, 0), QColor(Qt::magenta));
    // A message box would be listed here; loading the pictures must bring up none.
    EXPECT_TRUE(boxes_shown().empty());
}

// One run covers both cases: fondo2.bmp is missing for the two column boards, and mental.bmp is
// there but holds plain text.
TEST_F(BoardCreation, WithoutTheirPicturesOrWithDamagedOnesTheBoardsShowTheirColourSilently)
{
    QFile damaged(folder_.filePath(QStringLiteral("mental.bmp")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("no es un dibujo");
    // Closed before the windows are made, so that the text is in the file when the mental board
    // reads it.
    damaged.close();
    create_windows();
    for (const std::int32_t kind : {kind_one_column, kind_four_columns_borrow, kind_mental}) {
        EXPECT_FALSE(static_cast<BoardForm *>(board_of_kind(kind))->Image1->has_picture()) << kind;
    }
    EXPECT_TRUE(boxes_shown().empty());
}

class BoardPlacement : public WindowsTest {};

// The main window at (40, 30) and the offset (150, 138) give (190, 168). The second showing must
// keep (300, 210), where the board was moved to, although the main window now stands elsewhere.
TEST_F(BoardPlacement, TheFirstShowingPlacesTheBoardOverTheMainWindowAndLaterOnesLeaveIt)
{
    Form_menu->move(40, 30);
    show_board(kind_one_column);
    EXPECT_EQ(Form_dadaza1->pos(), QPoint(190, 168));
    Form_dadaza1->move(300, 210);
    Form_dadaza1->close();
    // With the main window at the corner, a board placed anew would stand at (150, 138), well away
    // from where it was left.
    Form_menu->move(0, 0);
    show_board(kind_one_column);
    EXPECT_EQ(Form_dadaza1->pos(), QPoint(300, 210));
}

TEST_F(BoardPlacement, EachBoardHasItsOwnOffset)
{
    // Two different small numbers, so that x and y mixed up, or a main window's position left out,
    // would show.
    Form_menu->move(7, 5);
    for (const test_support::BoardOffset &c : test_support::board_offsets) {
        show_board(c.kind);
        EXPECT_EQ(board_of_kind(c.kind)->pos(), QPoint(7, 5) + c.offset) << c.kind;
        close_current_board();
    }
}

// Counters of the test board below.
std::int32_t test_hits = 0;
// These outlive each board and each test, as the design below holds their addresses; ColumnRule
// sets them to 0 before every test.
std::int32_t test_misses = 0;

const BoardDesign test_board_design = {
    .kind = kind_two_columns,
    .caption = "Dos columnas de prueba",
    .client_width = 458,
    .client_height = 280,
    .first_show_offset = {150, 138},
    .colour = {112, 218, 170},
    .background = "fondo2.bmp",
    .key_filter = KeyFilterPlace::answer_box,
    .hit_count = &test_hits,
    .miss_count = &test_misses,
};

// A two-column board that logs the steps that are its own: 53 - 11 over and
// over.
class TwoColumnTestBoard : public ColumnBoard {
public:
    // The last argument holds the answer box's x for each column: 370 for the units, 310 for the
    // tens. Its first value matches the geometry set here, so the box begins under the units.
    TwoColumnTestBoard() : ColumnBoard(Form_menu, test_board_design, {370, 310})
    {
        Memo_res->setGeometry(370, 145, 51, 61);
        FormCreate();
    }

    std::vector<std::string> log;
    // When set, refuse_digit() turns down whatever is typed.
    bool refuse = false;

protected:
    void prepare_result_labels() override { log.push_back("prepare"); }
    void draw_exercise() override
    {
        // 53 - 11 = 42: the units 3 - 1 = 2 and the tens 5 - 1 = 4. Setting the same answers every
        // time lets the tests type fixed digits.
        log.push_back("draw");
        answer_u = 2;
        answer_d = 4;
    }
    // Returning true ends the handling of the digit before its click and its comparison; the
    // override has to empty the box itself.
    bool refuse_digit() override
    {
        if (!refuse) {
            return false;
        }
        log.push_back("refused");
        Memo_res->clear();
        return true;
    }
    void show_result_digit(int column, const QString &digit) override
    {
        log.push_back("result " + std::to_string(column) + " " + digit.toStdString());
    }
    void entered_column(int column) override
    {
        // The box's x goes into the log to show that the box has already moved when this step is
        // called.
        log.push_back("column " + std::to_string(column) + " at " + std::to_string(Memo_res->x()));
    }
    void before_hit_pause() override { log.push_back("before pause"); }
};

class ColumnRule : public WindowsTest {
protected:
    // The first showing already logs "prepare" and "draw", so the log is emptied at the end and
    // each test sees its own steps alone.
    void SetUp() override
    {
        WindowsTest::SetUp();
        test_hits = 0;
        test_misses = 0;
        board = std::make_unique<TwoColumnTestBoard>();
        board->show();
        QApplication::setActiveWindow(board.get());
        board->log.clear();
    }
    void TearDown() override
    {
        // The board is a child of Form_menu, which would delete it too if the windows went first;
        // then the pointer here would delete it a second time.
        board.reset();
        WindowsTest::TearDown();
    }
    // The keys are handled before this returns, with all that follows from them: pauses, dialogs
    // and the next exercise.
    void type(const char *text) { QTest::keyClicks(board->Memo_res, text); }

    std::unique_ptr<TwoColumnTestBoard> board;
};

// Leaves the board as if it had been closed in the middle of an exercise, at the tens and with 12
// seconds gone, and expects the next showing to reset all of it.
TEST_F(ColumnRule, AShowingStartsAtTheUnitsWithTheBoardsOwnStepsInOrder)
{
    board->close();
    board->column = 2;
    board->Memo_res->move(310, 145);
    game_state.exercise_seconds = 12;
    board->show();
    EXPECT_EQ(board->log, (std::vector<std::string>{"prepare", "draw"}));
    EXPECT_EQ(board->column, 1);
    EXPECT_EQ(board->Memo_res->x(), 370);
    EXPECT_EQ(game_state.current_kind, kind_two_columns);
    EXPECT_EQ(game_state.clock_running, 1);
    EXPECT_EQ(game_state.exercise_seconds, 0);
    EXPECT_TRUE(sounds_played().empty());
}

TEST_F(ColumnRule, ARightDigitCountsAndMovesTheAnswerBoxToTheNextColumn)
{
    type("2");
    // The pause comes before the digit moves to the result, and the new column is entered last,
    // with the box already at 310.
    EXPECT_EQ(board->log,
              (std::vector<std::string>{"before pause", "result 1 2", "column 2 at 310"}));
    EXPECT_EQ(test_hits, 1);
    EXPECT_EQ(board->Label_aciertos->text(), QStringLiteral("1"));
    // A right digit is worth 2 points. The same player stands under 1 in player_points and under 0
    // in player_results.
    EXPECT_EQ(player_points[1].points, 2);
    EXPECT_EQ(player_results[0].hits[col_no_borrow], 1);
    EXPECT_EQ(board->column, 2);
    EXPECT_EQ(board->Memo_res->text(), QString());
    EXPECT_TRUE(board->Memo_res->hasFocus());
    EXPECT_EQ(sounds_played(), std::vector<QString>{key_wave_name});
    // The recorded list holds one pause of 300 ms for the digit, so a second wait would fail the
    // test.
    EXPECT_EQ(waits_requested(), std::vector<std::uint32_t>{300});
}

TEST_F(ColumnRule, TheLastRightDigitGivesTheFeedbackPassesTheTurnAndDrawsANewExercise)
{
    type("2");
    board->log.clear();
    // Stays -1 if the button is not clicked at all, which tells that case from a click before any
    // step was logged.
    int clicks_seen_at_draws = -1;
    QObject::connect(Form_menu->Color95Button_jugadorsiguiente, &QPushButton::clicked, board.get(),
                     [&] {
                         // The length of the log dates the click: 1 means that "before pause" was
                         // logged, but not yet "prepare" or "draw".
                         clicks_seen_at_draws = static_cast<int>(board->log.size());
                         // The last digit is still in the box during the feedback.
                         EXPECT_EQ(board->Memo_res->text(), QStringLiteral("4"));
                     });
    type("4");
    // Unlike the units, the last digit logs no "result" and no "column" step: after the pause the
    // next exercise is prepared at once.
    EXPECT_EQ(board->log, (std::vector<std::string>{"before pause", "prepare", "draw"}));
    EXPECT_EQ(clicks_seen_at_draws, 1) << "the turn passes after the hit, before the draw";
    EXPECT_EQ(test_hits, 2);
    EXPECT_EQ(player_points[1].points, 4);
    // Two right digits make one hit here, as this counter goes up by finished exercises and not by
    // digits.
    EXPECT_EQ(hits_since_reward, 1);
    // Each digit gives its click, and the hit sound follows the second one alone, when the
    // exercise is complete.
    EXPECT_EQ(sounds_played(), (std::vector<QString>{key_wave_name, key_wave_name, hit_wave_name}));
    EXPECT_EQ(board->column, 1);
    EXPECT_EQ(board->Memo_res->x(), 370);
    EXPECT_EQ(board->Memo_res->text(), QString());
}

TEST_F(ColumnRule, AWrongDigitCountsAMissAndTheSameColumnIsAnsweredAgain)
{
    type("2");
    board->log.clear();
    int dialogs = 0;
    // Runs while type("9") is still under way, so it sees the state between the sound and the
    // count.
    const ModalAnswers answers([&](platform::Form &dialog) {
        EXPECT_EQ(&dialog, Form_aviso_error);
        EXPECT_EQ(sounds_played().back(), miss_wave_name) << "the sound comes first";
        EXPECT_EQ(test_misses, 0) << "the miss is counted after the dialog";
        ++dialogs;
        dialog.close();
    });
    // The tens want 4, so 9 is wrong; the call comes back once the dialog has been closed.
    type("9");
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(test_misses, 1);
    EXPECT_EQ(board->Label_fallos->text(), QStringLiteral("1"));
    // 2 points for the right units, less 1 for the miss.
    EXPECT_EQ(player_points[1].points, 1);
    EXPECT_EQ(player_results[0].misses[col_no_borrow], 1);
    EXPECT_EQ(board->column, 2);
    EXPECT_EQ(board->Memo_res->x(), 310);
    EXPECT_EQ(board->Memo_res->text(), QString());
    // A miss takes none of the logged steps: no pause step, no result digit, no new column and no
    // new exercise.
    EXPECT_TRUE(board->log.empty());
    // The same column takes the right digit afterwards, so the miss has not changed the expected
    // answer.
    type("4");
    EXPECT_EQ(test_hits, 2);
}

TEST_F(ColumnRule, ARefusedDigitGivesNoClickAndCountsNothing)
{
    board->refuse = true;
    type("2");
    // Emptying the box changes its text once more; the single entry shows that an empty box is not
    // taken for another digit.
    EXPECT_EQ(board->log, std::vector<std::string>{"refused"});
    EXPECT_TRUE(sounds_played().empty());
    EXPECT_EQ(test_hits, 0);
    EXPECT_EQ(test_misses, 0);
    EXPECT_EQ(board->column, 1);
}

// Pasting goes round the key filter, so a letter can reach the comparison. There "z" is read as
// -1, which equals no digit, and it ends as an ordinary miss.
TEST_F(ColumnRule, PastedTextIsReadAsMinusOneAndCountsAMiss)
{
    const ModalAnswers answers([](platform::Form &dialog) { dialog.close(); });
    QGuiApplication::clipboard()->setText(QStringLiteral("z"));
    board->Memo_res->paste();
    // The click comes first, for the text that arrived, and then the sound of the miss; the
    // refused digit of the test above gave neither.
    EXPECT_EQ(sounds_played(), (std::vector<QString>{key_wave_name, miss_wave_name}));
    EXPECT_EQ(test_misses, 1);
    EXPECT_EQ(board->column, 1);
}

TEST_F(ColumnRule, AColumnOutsideTheBoardsColumnsComparesNothing)
{
    // One past the two columns this board has. The text still gives its click, but there is no
    // answer to hold it against, so neither counter moves.
    board->column = 3;
    type("2");
    EXPECT_EQ(sounds_played(), std::vector<QString>{key_wave_name});
    EXPECT_EQ(test_hits, 0);
    EXPECT_EQ(test_misses, 0);
}

// SetUp() has shown the board, which started the clock and made its kind the current one; closing
// takes both back.
TEST_F(ColumnRule, ClosingHidesTheBoardAndStopsTheClock)
{
    board->close();
    EXPECT_FALSE(board->isVisible());
    EXPECT_EQ(game_state.clock_running, 0);
    EXPECT_EQ(game_state.current_kind, kind_none);
}

} // namespace

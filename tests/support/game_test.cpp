/*
 * Brings the game's globals and the platform layer to a known state around each test. `GameTest`
 * switches waits, boxes, sounds, music and documents to their test modes, empties their records
 * and resets the data; `WindowsTest` creates the windows after that and destroys them before the
 * closing checks. `ModalAnswers` replaces the modal responder for a scope inside a test.
 */
#include "tests/support/game_test.h"

#include "boards/cmental1.h"
#include "platform/desktop.h"
#include "platform/music.h"
#include "platform/sound.h"
#include "platform/ticks.h"
#include "shell/dadaza.h"
#include "shell/game_services.h"
#include "worksheets/informe_1.h"
#include "worksheets/informe_2.h"
#include "worksheets/informe_3.h"
#include "worksheets/paginas.h"

#include <utility>

namespace test_support {

// These are globals shared by all tests in the process: one a test changes and this function omits
// would carry over into the next test.
void restore_initial_game_data()
{
    game_state = GameState{};
    for (ResultsRecord &record : player_results) {
        record = ResultsRecord{};
    }
    for (PlayerScore &score : player_points) {
        score = PlayerScore{};
    }
    hits_since_reward = 0;
    reset_all_board_counters();
    mental_minuend_limit = initial_mental_limit;
    mental_subtrahend_limit = initial_mental_limit;
    feedback_toggle = 0;
    worksheet_kind = 0;
    worksheet_pages = 0;
    paper_length = 2970;
    band_cycle_1 = BandCycle{};
    band_cycle_2 = BandCycle{};
    band_cycle_3 = BandCycle{};
}

ModalAnswers::ModalAnswers(platform::modal::Responder responder)
    : previous_(platform::modal::responder())
{
    platform::modal::set_responder(std::move(responder));
}

// Puts back the responder found at construction, so nested objects must end in reverse order, as
// scopes do.
ModalAnswers::~ModalAnswers()
{
    platform::modal::set_responder(std::move(previous_));
}

void GameTest::SetUp()
{
    platform::waits::set_instant(true);
    platform::waits::set_recording(true);
    platform::waits::clear_requested();
    platform::message_boxes::set_scripted(true);
    platform::message_boxes::clear();
    platform::sounds::set_recording(true);
    platform::sounds::clear();
    platform::music::set_recording(true);
    platform::music::clear();
    platform::documents::set_recording(true);
    platform::documents::clear();
    // Starts the count anew, so that `TearDown` judges this test's windows alone.
    platform::modal::reset_left_open_count();
    // A modal window nobody answers must not hang the test.
    platform::modal::set_responder([](platform::Form &) {});
    restore_initial_game_data();
}

void GameTest::TearDown()
{
    // EXPECT, not ASSERT, so the clean-up below runs even when this fails.
    EXPECT_EQ(platform::modal::left_open_count(), 0) << "a modal window was left unanswered";
    platform::modal::set_responder(nullptr);
    platform::waits::set_recording(false);
}

void GameTest::answer_boxes(std::initializer_list<platform::MessageAnswer> answers)
{
    for (const auto answer : answers) {
        platform::message_boxes::queue_answer(answer);
    }
}

const std::vector<platform::message_boxes::Shown> &GameTest::boxes_shown()
{
    return platform::message_boxes::shown();
}

const std::vector<QString> &GameTest::sounds_played()
{
    return platform::sounds::played();
}

const std::vector<std::uint32_t> &GameTest::waits_requested()
{
    return platform::waits::requested();
}

WindowsTest::WindowsTest() = default;
WindowsTest::~WindowsTest() = default;

void WindowsTest::SetUp()
{
    // The base goes first, so the windows are built over the initial data and with a modal
    // responder in place.
    GameTest::SetUp();
    windows = std::make_unique<GameWindows>();
}

void WindowsTest::TearDown()
{
    // Destroyed before the base's check, so a modal window left open during destruction is still
    // counted.
    windows.reset();
    GameTest::TearDown();
}

} // namespace test_support

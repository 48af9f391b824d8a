// The game's sounds and reward tune on a real sound server, recorded from
// its sink: when they start, how loud they are, and what the game costs once
// the tune has stopped. Skipped without the server that .ci/run starts.
#include "boards/DADAZA1.h"
#include "boards/board_frame.h"
#include "boards/dadaza3.h"
#include "platform/gradient_button.h"
#include "platform/memo.h"
#include "platform/music.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/ticks.h"
#include "platform/transparent_button.h"
#include "shell/acierto.h"
#include "shell/game_services.h"
#include "shell/menu.h"
#include "shell/muchos_aciertos.h"
#include "tests/audio/sink_recording.h"
#include "tests/support/game_test.h"

#include <QProcess>
#include <QTest>

#include <time.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using std::chrono::duration;
using std::chrono::milliseconds;
using std::chrono::steady_clock;
using test_support::dbfs;
using test_support::ModalAnswers;
using test_support::SinkRecording;
using test_support::SteadyTime;

// A sound starts with the first sample above this (-40 dBFS); the game's
// sounds pass it within a millisecond of their first sample.
constexpr float onset_level = 0.01f;

double ms_between(SteadyTime from, SteadyTime to)
{
    return duration<double, std::milli>(to - from).count();
}

// The process's processor time, all threads together.
std::chrono::nanoseconds cpu_time()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// Lets the game's event loop run, as it does between a child's keys.
void let_the_game_run(milliseconds time)
{
    QTest::qWait(static_cast<int>(time.count()));
}

// Prints a measured figure beside the test's result.
void report(const std::string &what, double value, const char *unit)
{
    std::cout << "[  figure  ] " << what << ": " << value << ' ' << unit << std::endl;
    ::testing::Test::RecordProperty(what, std::to_string(value));
}

// The game with every window, real sounds, real music and real waits, on the
// sound server of the run.
class RealSound : public test_support::WindowsTest {
protected:
    void SetUp() override
    {
        WindowsTest::SetUp();
        server_ = test_support::test_sound_server();
        if (!server_.missing.isEmpty()) {
            GTEST_SKIP() << server_.missing.toStdString();
        }
        // Before the first sound of the process: that is when the audio
        // back end meets the server.
        qputenv("PULSE_SERVER", server_.server.toLocal8Bit());
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        ASSERT_TRUE(info.waitForFinished(5000) && info.exitCode() == 0)
            << "The sound server " << server_.server.toStdString()
            << " cannot be reached: " << info.readAllStandardError().toStdString();

        platform::sounds::set_recording(false);
        platform::music::set_recording(false);
        platform::waits::set_instant(false);
        platform::waits::set_sleep([this](std::uint32_t ms) {
            std::this_thread::sleep_for(milliseconds(ms));
            last_wait_end_ = steady_clock::now();
        });
        game_state.turn_change = turn_manual;
    }

    void TearDown() override
    {
        close_current_board();
        if (game_state.music_available == 1) {
            Form_menu->MediaPlayer1.close();
        }
        platform::waits::set_sleep(nullptr);
        random_scope_.reset();
        random_.reset();
        WindowsTest::TearDown();
    }

    void script(std::vector<std::uint32_t> draws)
    {
        random_scope_.reset();
        random_ = std::make_unique<platform::ScriptedRandom>(std::move(draws));
        random_scope_ = std::make_unique<platform::ScopedProgramRandom>(*random_);
    }

    // The reward tune of the sample start folder, opened as the main window
    // opens it at start-up.
    void open_the_tune()
    {
        ASSERT_TRUE(
            Form_menu->MediaPlayer1.open(QStringLiteral(DADAZA_SOURCE_DIR "/data/acierto.mid")));
        game_state.music_available = 1;
    }

    // The audio module loaded and the server met before anything is timed,
    // as after the first key of a game.
    static void warm_up()
    {
        key_sound();
        let_the_game_run(600ms);
    }

    std::unique_ptr<SinkRecording> record()
    {
        auto recording = std::make_unique<SinkRecording>(server_.fifo);
        EXPECT_TRUE(recording->error().isEmpty()) << recording->error().toStdString();
        return recording;
    }

    test_support::TestSoundServer server_;
    SteadyTime last_wait_end_{};

private:
    std::unique_ptr<platform::ScriptedRandom> random_;
    std::unique_ptr<platform::ScopedProgramRandom> random_scope_;
};

// What a child does on a board, and the sound each step must give at once.
struct Step {
    enum Action { type_digit, press_check } action;
    char digit;
    // The sound of the step's start, and the one after the step's last wait.
    const char *at_start;
    const char *after_wait;
};

struct HitPathCase {
    const char *name;
    std::int32_t kind;
    std::vector<std::uint32_t> draws;
    std::vector<Step> steps;
};

void PrintTo(const HitPathCase &c, std::ostream *out)
{
    *out << c.name;
}

// A sound that must start at once, and the moment it was asked for.
struct Heard {
    std::string what;
    SteadyTime event;
};

class SoundsOnTheHitPath : public RealSound, public ::testing::WithParamInterface<HitPathCase> {};

TEST_P(SoundsOnTheHitPath, StartWithinFiftyMillisecondsOfTheirEvents)
{
    const HitPathCase &c = GetParam();
    script(c.draws);
    warm_up();
    show_board(c.kind);
    auto *board = static_cast<BoardForm *>(board_of_kind(c.kind));
    let_the_game_run(100ms);
    const auto recording = record();
    ASSERT_TRUE(recording->error().isEmpty());

    std::vector<Heard> expected;
    for (const Step &step : c.steps) {
        const SteadyTime start = steady_clock::now();
        if (step.action == Step::type_digit) {
            QTest::keyClicks(board->Memo_res, QString(QChar::fromLatin1(step.digit)));
        } else {
            QTest::mouseClick(static_cast<AnswerBoard *>(board)->Color95Button1, Qt::LeftButton);
        }
        if (step.at_start) {
            expected.push_back({std::string(step.at_start) + " of '" + step.digit + "'", start});
        }
        if (step.after_wait) {
            expected.push_back(
                {std::string(step.after_wait) + " after the wait of '" + step.digit + "'",
                 last_wait_end_});
        }
        let_the_game_run(400ms);
    }
    let_the_game_run(500ms);
    recording->stop();
    ASSERT_TRUE(recording->error().isEmpty()) << recording->error().toStdString();
    ASSERT_LT(std::abs(recording->drift()), 2.0) << "the sink ran off the clock";
    report(std::string(c.name) + ", the sink's clock ahead of the system's", recording->drift(),
           "ms");

    for (const Heard &sound : expected) {
        const std::size_t from = recording->frame_at(sound.event - 30ms);
        const std::optional<std::size_t> onset = recording->first_sound(from, onset_level);
        ASSERT_TRUE(onset.has_value()) << sound.what << " is never heard";
        const double delay = ms_between(sound.event, recording->time_of(*onset));
        report(std::string(c.name) + ", " + sound.what + ", delay", delay, "ms");
        EXPECT_GE(delay, -10.0) << sound.what;
        EXPECT_LE(delay, 50.0) << sound.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    RealSound, SoundsOnTheHitPath,
    ::testing::Values(
        // 84 - 61: the units 4 - 1 = 3, the tens 8 - 6 = 2; then the next exercise.
        HitPathCase{"BoardThree",
                    kind_two_columns,
                    {4, 1, 8, 6, 5, 2, 7, 3},
                    {{Step::type_digit, '3', "key click", nullptr},
                     {Step::type_digit, '2', "key click", "hit sound"}}},
        // 7 - 3 = 4, then the next exercise.
        HitPathCase{"BoardOne",
                    kind_one_column,
                    {7, 3, 5, 2},
                    {{Step::type_digit, '4', "key click", nullptr},
                     {Step::press_check, ' ', "hit sound", nullptr}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Answers the reward chain as a child does: the dialog stays up for a
// while, with the tune playing, then "Seguir"; the face screen behind it is
// let go at once.
class RewardChain {
public:
    std::function<void()> while_reward_shown = [] {};
    SteadyTime shown{};
    SteadyTime closed{};

    ModalAnswers answers{[this](platform::Form &window) {
        if (&window == Form_muchos_aciertos) {
            window.close();
            return;
        }
        ASSERT_EQ(&window, Form_Acierto);
        shown = steady_clock::now();
        while_reward_shown();
        closed = steady_clock::now();
        QTest::mouseClick(Form_Acierto->MTranBtn1, Qt::LeftButton);
    }};
};

// Board 1 with its draws scripted, answered right.
class RewardOnBoardOne : public RealSound {
protected:
    void SetUp() override
    {
        RealSound::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        open_the_tune();
        // 7 - 3 = 4 every time.
        std::vector<std::uint32_t> draws;
        for (int exercise = 0; exercise < 10; ++exercise) {
            draws.insert(draws.end(), {7, 3});
        }
        script(std::move(draws));
        warm_up();
        show_board(kind_one_column);
        let_the_game_run(100ms);
    }

    // Types the answer and presses "&Comprobar"; gives when the hit came.
    SteadyTime answer_right()
    {
        QTest::keyClicks(Form_dadaza1->Memo_res, QStringLiteral("4"));
        let_the_game_run(100ms);
        const SteadyTime hit = steady_clock::now();
        QTest::mouseClick(Form_dadaza1->Color95Button1, Qt::LeftButton);
        return hit;
    }
};

TEST_F(RewardOnBoardOne, TheTunePeaksWithinSixDecibelsOfTheHitSound)
{
    const auto recording = record();
    ASSERT_TRUE(recording->error().isEmpty());
    hits_since_reward = 3;
    const SteadyTime plain_hit = answer_right();
    let_the_game_run(800ms);
    RewardChain chain;
    chain.while_reward_shown = [] { let_the_game_run(2500ms); };
    const SteadyTime rewarded_hit = answer_right();
    ASSERT_NE(chain.shown, SteadyTime{}) << "the fifth hit opens the reward dialog";
    let_the_game_run(300ms);
    recording->stop();
    ASSERT_TRUE(recording->error().isEmpty()) << recording->error().toStdString();
    ASSERT_LT(std::abs(recording->drift()), 20.0) << "the sink ran off the clock";

    // The hit sound alone, and the tune once the hit sound with it is over.
    const std::optional<std::size_t> onset =
        recording->first_sound(recording->frame_at(plain_hit), onset_level);
    ASSERT_TRUE(onset.has_value()) << "the hit sound is never heard";
    const double hit_peak =
        dbfs(recording->peak(*onset, recording->frame_at(recording->time_of(*onset) + 700ms)));
    const double tune_peak = dbfs(recording->peak(recording->frame_at(rewarded_hit + 750ms),
                                                  recording->frame_at(chain.closed)));
    report("hit sound peak", hit_peak, "dBFS");
    report("tune peak", tune_peak, "dBFS");
    EXPECT_GT(hit_peak, -3.0) << "the hit sound as made";
    EXPECT_NEAR(tune_peak, hit_peak, 6.0);
}

TEST_F(RewardOnBoardOne, AfterTheRewardTheGameIdlesAndTheNextRewardGoesOnWithTheTune)
{
    let_the_game_run(300ms);
    const auto cpu_over_a_second = [] {
        const auto before = cpu_time();
        let_the_game_run(1000ms);
        return duration<double, std::milli>(cpu_time() - before).count() / 10.0;
    };
    const double idle = cpu_over_a_second();

    int stopped_at = 0;
    double with_the_tune = 0.0;
    {
        RewardChain chain;
        chain.while_reward_shown = [&] {
            let_the_game_run(200ms);
            with_the_tune = cpu_over_a_second();
            EXPECT_TRUE(Form_menu->MediaPlayer1.is_playing());
        };
        hits_since_reward = 4;
        answer_right();
        ASSERT_NE(chain.shown, SteadyTime{}) << "the fifth hit opens the reward dialog";
        EXPECT_FALSE(Form_menu->MediaPlayer1.is_playing());
        stopped_at = Form_menu->MediaPlayer1.position();
    }
    let_the_game_run(300ms);
    const double after_the_reward = cpu_over_a_second();
    report("processor time before the reward", idle, "% of a core");
    report("processor time with the tune", with_the_tune, "% of a core");
    report("processor time after the reward", after_the_reward, "% of a core");
    EXPECT_LT(after_the_reward, idle + 2.0) << "the tune's output was closed";
    EXPECT_EQ(Form_menu->MediaPlayer1.position(), stopped_at);

    // The next reward opens the output again and the tune goes on, heard.
    const auto recording = record();
    ASSERT_TRUE(recording->error().isEmpty());
    RewardChain chain;
    int position_at_opening = 0;
    int position_in_the_dialog = 0;
    chain.while_reward_shown = [&] {
        position_at_opening = Form_menu->MediaPlayer1.position();
        let_the_game_run(1000ms);
        position_in_the_dialog = Form_menu->MediaPlayer1.position();
    };
    hits_since_reward = 4;
    const SteadyTime rewarded_hit = answer_right();
    let_the_game_run(300ms);
    recording->stop();
    ASSERT_TRUE(recording->error().isEmpty()) << recording->error().toStdString();
    ASSERT_LT(std::abs(recording->drift()), 20.0) << "the sink ran off the clock";
    // A tune started again would stand near its beginning, below where it
    // stopped. How far it gets in the second depends on how soon the output
    // opens on a loaded machine: at 144 beats a minute of 480 ticks, a second
    // is 1152 ticks, and a quarter of that shows it playing on.
    EXPECT_GE(position_at_opening, stopped_at) << "the tune went on from where it stopped";
    EXPECT_GT(position_in_the_dialog - position_at_opening, 1152 / 4)
        << "from " << position_at_opening << " to " << position_in_the_dialog;
    EXPECT_LE(position_in_the_dialog - stopped_at, 1152 + 300);
    const double tune_peak = dbfs(recording->peak(recording->frame_at(rewarded_hit + 750ms),
                                                  recording->frame_at(chain.closed)));
    report("tune peak at the second reward", tune_peak, "dBFS");
    EXPECT_GT(tune_peak, -12.0) << "the tune is heard again";
}

} // namespace

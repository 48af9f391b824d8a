#include "platform/ticks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace {

class Waits : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::waits::set_tick_source(nullptr);
        platform::waits::set_sleep(nullptr);
        platform::waits::set_instant(false);
        platform::waits::set_recording(false);
    }
};

double thread_cpu_ms()
{
    timespec now{};
    // This clock stands still while the thread sleeps, so a wait that spun for 300 ms would show
    // about 300 here.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

TEST_F(Waits, AWaitLastsAtLeastItsTime)
{
    QElapsedTimer clock;
    clock.start();
    platform::busy_wait(30);
    EXPECT_GE(clock.elapsed(), 30);
    clock.restart();
    platform::busy_wait(0);
    EXPECT_LT(clock.elapsed(), 5);
}

TEST_F(Waits, AWaitSleepsInsteadOfBurningTheProcessor)
{
    const double before = thread_cpu_ms();
    platform::busy_wait(300);
    EXPECT_LT(thread_cpu_ms() - before, 10.0) << "milliseconds of processor time";
}

// A sleep may end early (a signal, the counter's rounding): the wait sleeps
// again for what is left, across the wrap of the counter too.
TEST_F(Waits, AWaitSleepsOffWhatIsLeftAcrossTheWrapOfTheCounter)
{
    std::uint32_t now = 0xFFFFFFF0u;
    std::vector<std::uint32_t> sleeps;
    platform::waits::set_tick_source([&] { return now; });
    platform::waits::set_sleep([&](std::uint32_t ms) {
        sleeps.push_back(ms);
        // A sleep of 100 moves the counter by 51 and leaves 49, one of 49 moves it by 25 and
        // leaves 24, and so on until 2 moves it by 2 and the sum is 100. The first step already
        // passes zero.
        now += ms / 2 + 1; // wakes up early
    });
    platform::busy_wait(100);
    EXPECT_EQ(sleeps, (std::vector<std::uint32_t>{100, 49, 24, 11, 5, 2}));
    EXPECT_EQ(static_cast<std::uint32_t>(now - 0xFFFFFFF0u), 100u);
}

TEST_F(Waits, KeysTypedDuringAWaitAreHandledAfterIt)
{
    QLineEdit answer;
    answer.show();
    answer.setFocus();
    QApplication::processEvents();

    // Another thread types while the wait sleeps, as the window system would.
    // The key events are made here: an input event made on another thread
    // would make Qt's keyboard device there.
    std::vector<std::unique_ptr<QKeyEvent>> keys;
    keys.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_4, Qt::NoModifier, "4"));
    keys.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
    QElapsedTimer clock;
    clock.start();
    std::atomic<bool> waiting{false};
    platform::waits::set_tick_source([&] {
        // The first reading of the counter shows that the wait has begun. If the flag is set
        // before the typist looks, its wait(false) returns at once.
        waiting = true;
        waiting.notify_one();
        return static_cast<std::uint32_t>(clock.elapsed());
    });
    std::thread typist([&] {
        waiting.wait(false);
        for (auto &key : keys) {
            // The event queue takes ownership of a posted event, hence the release.
            QCoreApplication::postEvent(&answer, key.release());
        }
    });
    platform::busy_wait(300);
    // After the join both keys are in the queue, so an empty answer means they are still
    // unhandled.
    typist.join();
    EXPECT_EQ(answer.text(), QString()) << "the wait handled a key";

    QApplication::processEvents();
    EXPECT_EQ(answer.text(), QStringLiteral("47"));
}

TEST_F(Waits, InstantWaitsTakeNoTimeButAreRecordedWhileATestAsks)
{
    platform::waits::set_instant(true);
    platform::waits::set_recording(true);
    platform::waits::clear_requested();
    QElapsedTimer clock;
    clock.start();
    platform::busy_wait(300);
    platform::busy_wait(100);
    EXPECT_LT(clock.elapsed(), 50);
    EXPECT_EQ(platform::waits::requested(), (std::vector<std::uint32_t>{300, 100}));
}

// A whole game waits after every hit: the game itself keeps no record of
// them, and a test's record goes when the test stops asking for it.
TEST_F(Waits, WaitsAreRecordedOnlyWhileATestAsks)
{
    platform::waits::set_instant(true);
    platform::busy_wait(300);
    EXPECT_TRUE(platform::waits::requested().empty()) << "recorded without a test asking";
    platform::waits::set_recording(true);
    platform::busy_wait(100);
    platform::busy_wait(0);
    EXPECT_EQ(platform::waits::requested(), (std::vector<std::uint32_t>{100, 0}));
    platform::waits::set_recording(false);
    EXPECT_TRUE(platform::waits::requested().empty());
    EXPECT_EQ(platform::waits::requested().capacity(), 0u) << "the record is given back";
    platform::busy_wait(50);
    EXPECT_TRUE(platform::waits::requested().empty());
}

} // namespace

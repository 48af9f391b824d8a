#include "platform/ticks.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

class Waits : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::waits::set_tick_source(nullptr);
        platform::waits::set_instant(false);
        platform::waits::clear_requested();
    }
};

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

TEST_F(Waits, AWaitEndsRightAcrossTheWrapOfTheCounter)
{
    std::uint32_t now = 0xFFFFFFF0u;
    int reads = 0;
    platform::waits::set_tick_source([&] {
        ++reads;
        return now++;
    });
    platform::busy_wait(100);
    // One read for the start, then one per millisecond until 100 have passed.
    EXPECT_EQ(reads, 101);
    EXPECT_EQ(now, 0xFFFFFFF0u + 101u);
}

TEST_F(Waits, InstantWaitsTakeNoTimeButAreRecorded)
{
    platform::waits::set_instant(true);
    platform::waits::clear_requested();
    QElapsedTimer clock;
    clock.start();
    platform::busy_wait(300);
    platform::busy_wait(100);
    EXPECT_LT(clock.elapsed(), 50);
    EXPECT_EQ(platform::waits::requested(), (std::vector<std::uint32_t>{300, 100}));
}

} // namespace

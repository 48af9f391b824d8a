#include "platform/ticks.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>
#include <utility>

namespace platform {

namespace {

struct WaitState {
    bool instant = false;
    bool recording = false;
    std::vector<std::uint32_t> requested;
    std::function<std::uint32_t()> tick_source;
    std::function<void(std::uint32_t)> sleep;
};

WaitState &wait_state()
{
    static WaitState state;
    return state;
}

std::uint32_t real_tick_count()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return static_cast<std::uint32_t>(clock.elapsed());
}

void sleep_ms(std::uint32_t ms)
{
    const auto &sleep = wait_state().sleep;
    if (sleep) {
        sleep(ms);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

} // namespace

std::uint32_t tick_count()
{
    const auto &source = wait_state().tick_source;
    return source ? source() : real_tick_count();
}

void busy_wait(std::uint32_t ms)
{
    auto &state = wait_state();
    if (state.recording) {
        state.requested.push_back(ms);
    }
    if (state.instant) {
        return;
    }
    // The thread sleeps instead of spinning; outside the event loop it still
    // handles no input. The counter's rounding can end a sleep a little
    // early: the next turn sleeps off the rest.
    const std::uint32_t start = tick_count();
    for (;;) {
        // The unsigned difference keeps the wait right across the counter's wrap.
        const auto waited = static_cast<std::uint32_t>(tick_count() - start);
        if (waited >= ms) {
            return;
        }
        sleep_ms(ms - waited);
    }
}

namespace waits {

void set_instant(bool instant)
{
    wait_state().instant = instant;
}

bool instant()
{
    return wait_state().instant;
}

void set_recording(bool recording)
{
    auto &state = wait_state();
    state.recording = recording;
    if (!recording) {
        // Given back, not only emptied.
        std::vector<std::uint32_t>().swap(state.requested);
    }
}

const std::vector<std::uint32_t> &requested()
{
    return wait_state().requested;
}

void clear_requested()
{
    wait_state().requested.clear();
}

void set_tick_source(std::function<std::uint32_t()> source)
{
    wait_state().tick_source = std::move(source);
}

void set_sleep(std::function<void(std::uint32_t)> sleep)
{
    wait_state().sleep = std::move(sleep);
}

} // namespace waits

} // namespace platform

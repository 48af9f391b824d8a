#include "platform/ticks.h"

#include <QElapsedTimer>

#include <utility>

namespace platform {

namespace {

struct WaitState {
    bool instant = false;
    std::vector<std::uint32_t> requested;
    std::function<std::uint32_t()> tick_source;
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

} // namespace

std::uint32_t tick_count()
{
    const auto &source = wait_state().tick_source;
    return source ? source() : real_tick_count();
}

void busy_wait(std::uint32_t ms)
{
    auto &state = wait_state();
    state.requested.push_back(ms);
    if (state.instant) {
        return;
    }
    const std::uint32_t start = tick_count();
    // The unsigned difference keeps the wait right across the counter's wrap.
    while (static_cast<std::uint32_t>(tick_count() - start) < ms) {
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

} // namespace waits

} // namespace platform

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Milliseconds since the program started; wraps around after 2^32 ms like the
// system tick counter the game was designed for.
std::uint32_t tick_count();

// Blocks the thread until `ms` milliseconds have passed on the tick counter,
// asleep: it costs no processor time. Handles no input and paints nothing
// meanwhile: what the user types is handled after it, and a window that must
// show a change repaints right before the wait.
void busy_wait(std::uint32_t ms);

// Test hooks.
namespace waits {
// With instant waits on, busy_wait returns at once.
void set_instant(bool instant);
bool instant();
// While recording is on, every wait requested is kept (in both modes) until
// the next clear; turned off, the record is forgotten. Off at start: the game
// itself keeps no record.
void set_recording(bool recording);
// Every wait requested since the last clear, in order.
const std::vector<std::uint32_t> &requested();
void clear_requested();
// Replaces the tick counter (nullptr restores the real one).
void set_tick_source(std::function<std::uint32_t()> source);
// Replaces the thread's sleep of the given milliseconds (nullptr restores it).
void set_sleep(std::function<void(std::uint32_t)> sleep);
} // namespace waits

} // namespace platform

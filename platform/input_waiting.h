#pragma once

namespace platform {

// Whether a key or a mouse button has been pressed since the last look: the
// window system's queue is read and its input swallowed, and nothing else
// runs meanwhile (no timer fires), as in a long command that only peeks at
// the keyboard and the mouse.
bool input_waiting();

} // namespace platform

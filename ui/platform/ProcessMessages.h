// Lets the window handle what has arrived while a handler runs.
#pragma once

namespace vald {

// Handles every pending event (repaints, clicks, key presses, timers), then returns.
// Handlers of the windows may run inside it.
void ProcessMessages();

}  // namespace vald

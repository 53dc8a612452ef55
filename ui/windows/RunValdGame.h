// The program from its first box to the closing of the main window.
#pragma once

namespace vald {

// Needs the application object. The language prompt and the help message, then
// the main window and the hidden digit dialog, then the event loop until the
// main window is closed. Returns the exit status.
int RunValdGame();

}  // namespace vald

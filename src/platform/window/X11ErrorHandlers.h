#pragma once

namespace fl {

// Xlib's own handlers end the process the moment a connection to the X server breaks or a
// request fails, and nothing the program keeps is stored. These take their place, for every
// connection of the process (Xlib has one pair for all): an error that says the game's window is
// gone marks it lost, and the frame loop ends the program as a close does; a broken connection
// ends it at once the same way (Xlib does not let its handler return). Any other error is told
// on stderr and the game goes on.
class X11ErrorHandlers {
 public:
  X11ErrorHandlers() = delete;

  // On the main thread, once SDL's video has started (SDL puts in a handler of its own as it
  // starts); window is the game's X window.
  static void install(unsigned long window);
  // True once an error said the window is gone, or a connection broke under another thread,
  // which leaves the ending to the main thread.
  static bool windowLost();
};

}  // namespace fl

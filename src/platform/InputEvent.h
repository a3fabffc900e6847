#pragma once

namespace fl {

// What a backend reports between frames, in window pixels.
struct InputEvent {
  enum class Kind {
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp,
    FocusIn,
    FocusOut,
    Resize,
    // The window lost what it showed and must be drawn again.
    Exposed,
    Quit
  };
  Kind kind;
  double x = 0;
  double y = 0;
  // Wheel notches (positive away from the user), key code, or new width.
  int value = 0;
  int height = 0;
};

}  // namespace fl

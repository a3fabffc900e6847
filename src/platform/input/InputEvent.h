#pragma once

#include <string>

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
    // Typed text (UTF-8), after the keyboard layout and input method have made it.
    TextInput,
    FocusIn,
    FocusOut,
    Resize,
    // The window lost what it showed and must be drawn again.
    Exposed,
    Quit,
    // The window is gone (destroyed from outside, its connection to the display broken).
    WindowLost
  };
  Kind kind;
  double x = 0;
  double y = 0;
  // Wheel notches (positive away from the user) or key code.
  int value = 0;
  std::string text{};
};

}  // namespace fl

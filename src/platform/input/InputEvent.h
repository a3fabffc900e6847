#pragma once

#include <string>

namespace fl {

// What a backend reports between frames, in window pixels.
struct InputEvent {
  enum class Kind {
    MOUSE_MOVE,
    MOUSE_DOWN,
    MOUSE_UP,
    MOUSE_WHEEL,
    KEY_DOWN,
    KEY_UP,
    // Typed text (UTF-8), after the keyboard layout and input method have made it.
    TEXT_INPUT,
    FOCUS_IN,
    FOCUS_OUT,
    RESIZE,
    // The window lost what it showed and must be drawn again.
    EXPOSED,
    QUIT,
    // The window is gone (destroyed from outside, its connection to the display broken).
    WINDOW_LOST
  };
  Kind kind;
  double x = 0;
  double y = 0;
  // Wheel notches (positive away from the user) or key code.
  int value = 0;
  std::string text{};
};

}  // namespace fl

/*
 * A keyboard event for the display list, carrying its key code, together with the codes of the
 * keys the game reads.
 */
#pragma once

#include "platform/display/Event.h"

namespace fl {

class KeyboardEvent : public Event {
 public:
  static inline const std::string KEY_DOWN = "keyDown";
  static inline const std::string KEY_UP = "keyUp";

  KeyboardEvent(std::string type, unsigned keyCode)
      : Event(std::move(type), true), keyCode_(keyCode) {}
  unsigned keyCode() const { return keyCode_; }

 private:
  unsigned keyCode_;
};

// Key codes of the keys the game reads.
struct Keyboard {
  // These match what keyCodeOf returns for Escape, Enter and Backspace.
  static constexpr unsigned ESCAPE = 27;
  static constexpr unsigned ENTER = 13;
  static constexpr unsigned BACKSPACE = 8;
};

}  // namespace fl

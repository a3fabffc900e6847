#pragma once

#include <string>

namespace fl {

// A fatal error told to the player: on stderr, and in a message box when a display is there.
class ErrorBox {
 public:
  static void show(const std::string& title, const std::string& message);
};

}  // namespace fl

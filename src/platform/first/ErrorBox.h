#pragma once

#include <string>

namespace fl {

// A fatal error told to the player: on stderr, and in a message box when a display is there. The
// box holds none of the game's descriptors (its store's lock above all) and goes when the game
// goes, however it ends.
class ErrorBox {
 public:
  static void show(const std::string& title, const std::string& message);
};

}  // namespace fl

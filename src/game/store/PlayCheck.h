#pragma once

#include <optional>
#include <string>

#include "game/store/Play.h"

namespace tavrin::game {

// Whether a stored game is one that play can reach: a game that cannot happen would break the
// board's arithmetic or never end.
class PlayCheck {
 public:
  PlayCheck() = delete;

  // What makes the game impossible, or nothing when it is possible.
  static std::optional<std::string> problem(const Play& play);
};

}  // namespace tavrin::game

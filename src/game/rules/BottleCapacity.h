#pragma once

#include "game/rules/BoardTurn.h"

namespace tavrin::game {

// How many removed balls fill the bottle at a level: a full bottle raises the level.
class BottleCapacity {
 public:
  static constexpr int PER_LEVEL = 25;  // classic and action modes: this times the level
  static constexpr int TIME = 100;      // every level of the time mode

  BottleCapacity() = delete;

  static constexpr int of(int mode, int level) {
    return mode == BoardTurn::MODE_TIME ? TIME : PER_LEVEL * level;
  }
};

}  // namespace tavrin::game

#pragma once

#include <vector>

#include "game/rules/CellGrid.h"

namespace tavrin::game {

// Finds the lines to remove: every board ball that belongs to an unbroken run of at least
// `minLength` balls of its colour in its row, its column or one of its two diagonals.
class LineFinder {
 public:
  LineFinder() = delete;

  // ballsOn holds the colour of each board ball, 0 on every other cell. The result lists each
  // ball to remove once, crossing lines included, in ascending cell order.
  static std::vector<int> find(const CellColors& ballsOn, int minLength);
};

}  // namespace tavrin::game

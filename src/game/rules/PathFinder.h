#pragma once

#include <vector>

#include "game/rules/CellGrid.h"

namespace tavrin::game {

// The walk of a ball to a free cell: an A* search over horizontal and vertical steps through free
// cells, each step costing 1, with the Manhattan distance as estimate. Among several shortest
// walks it always picks the same one: the order of the neighbours and of the open list decide.
class PathFinder {
 public:
  PathFinder() = delete;

  // The cells walked from start to target, first step first, target last; empty when target is
  // not a free cell or cannot be reached. start itself need not be free.
  static std::vector<int> find(const CellSet& free, int start, int target);
};

}  // namespace tavrin::game

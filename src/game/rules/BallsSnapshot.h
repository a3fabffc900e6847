#pragma once

#include <array>

#include "game/rules/BoardCells.h"
#include "game/rules/CellGrid.h"

namespace tavrin::game {

// The balls of a board as 81 integers by cell index, the form of a stored game and of the undo
// snapshot: the colour of a board ball, minus the colour of a small ball of the next wave, 0
// elsewhere.
class BallsSnapshot {
 public:
  using Balls = std::array<int, CellGrid::CELL_COUNT>;

  BallsSnapshot() = delete;

  // A walking ball is recorded as standing: on the cell it is on, or when a small ball lies
  // there, on the cell it started from, or else on the first empty cell.
  static Balls capture(const BoardCells& cells);

  // Puts the balls of a snapshot on a board without balls. An entry off the board's cells or
  // with no colour is left out. True when the player has a ball to move.
  static bool restore(BoardCells& cells, const Balls& balls);
};

}  // namespace tavrin::game

/*
 * Converts a board to its 81-entry snapshot and back: a board ball of colour 3 is stored as 3 and
 * a small ball of colour 5 as -5. restore places the positive entries as board balls and the
 * negative ones as small balls.
 */
#include "game/rules/BallsSnapshot.h"

namespace tavrin::game {

namespace {

bool isEmpty(const BoardCells& cells, int index) {
  return cells.isFree(index) && cells.ballNew(index) == 0;
}

// Prefers the walker's cell, then its start, then the lowest empty index; each has neither a board
// ball nor a small ball.
int restingCell(const BoardCells& cells) {
  if (isEmpty(cells, cells.selected())) return cells.selected();
  if (isEmpty(cells, cells.walkStart())) return cells.walkStart();
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (isEmpty(cells, index)) return index;
  }
  return CellGrid::NONE;
}

}  // namespace

BallsSnapshot::Balls BallsSnapshot::capture(const BoardCells& cells) {
  BallsSnapshot::Balls balls{};
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    balls[index] = cells.ballOn(index) != 0 ? cells.ballOn(index) : -cells.ballNew(index);
  }
  if (cells.isWalking()) {
    const int cell = restingCell(cells);
    if (cell != CellGrid::NONE) balls[cell] = cells.walkColor();
  }
  return balls;
}

bool BallsSnapshot::restore(BoardCells& cells, const BallsSnapshot::Balls& balls) {
  bool playerBalls = false;
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    const int value = balls[index];
    if (value > 0) {
      // placeBall comes first so it runs for every entry; with playerBalls first, the
      // short-circuit would skip every placement after the first success.
      playerBalls = cells.placeBall(index, value) || playerBalls;
    } else if (value < 0) {
      cells.placeNew(index, -value);
    }
  }
  return playerBalls;
}

}  // namespace tavrin::game

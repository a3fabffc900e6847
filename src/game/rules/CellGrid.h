#pragma once

#include <array>
#include <bitset>

namespace tavrin::game {

// The 9 x 9 grid of cell indices, index = column * 9 + row: +1 is one row down, +9 one column
// to the right. Every map of the board is keyed by these indices.
class CellGrid {
 public:
  static constexpr int SIZE = 9;
  static constexpr int CELL_COUNT = SIZE * SIZE;
  static constexpr int NONE = -1;

  static constexpr int UP = -1;
  static constexpr int UP_RIGHT = 8;
  static constexpr int RIGHT = 9;
  static constexpr int DOWN_RIGHT = 10;
  static constexpr int DOWN = 1;
  static constexpr int DOWN_LEFT = -8;
  static constexpr int LEFT = -9;
  static constexpr int UP_LEFT = -10;

  // The order in which lines are scanned from each ball.
  static constexpr std::array<int, 8> LINE_STEPS{UP,   UP_RIGHT,  RIGHT, DOWN_RIGHT,
                                                 DOWN, DOWN_LEFT, LEFT,  UP_LEFT};
  // The order in which the path search looks at the neighbours of a cell; it decides which of
  // several shortest walks is taken.
  static constexpr std::array<int, 4> PATH_STEPS{LEFT, UP, RIGHT, DOWN};

  CellGrid() = delete;

  static constexpr int index(int column, int row) { return column * SIZE + row; }
  static constexpr int column(int index) { return index / SIZE; }
  static constexpr int row(int index) { return index % SIZE; }
  static constexpr bool contains(int index) { return index >= 0 && index < CELL_COUNT; }

  // The cell one step away, or NONE past an edge: a step up never wraps to the bottom of the
  // column to the left, a step down never to the top of the column to the right.
  static constexpr int neighbor(int index, int step) {
    const bool upward = step == UP || step == UP_RIGHT || step == UP_LEFT;
    const bool downward = step == DOWN || step == DOWN_RIGHT || step == DOWN_LEFT;
    if ((upward && row(index) == 0) || (downward && row(index) == SIZE - 1)) return NONE;
    const int next = index + step;
    return contains(next) ? next : NONE;
  }

  static constexpr int manhattan(int from, int to) {
    const int dx = column(from) - column(to);
    const int dy = row(from) - row(to);
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
  }
};

// A colour (or signed colour) per cell index; 0 where there is no ball.
using CellColors = std::array<int, CellGrid::CELL_COUNT>;
// A set of cell indices.
using CellSet = std::bitset<CellGrid::CELL_COUNT>;

}  // namespace tavrin::game

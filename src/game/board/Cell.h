#pragma once

#include <memory>
#include <string>

#include "core/Some.h"

namespace tavrin::game {

// One cell of the board: a tile at a column and a row, carrying the fields of the board's path
// search.
class Cell : public core::Some {
 public:
  Cell(std::shared_ptr<core::TileMan> tm, const std::string& name, int fx, int fy);

  // A search step from parent toward the target (tx, ty): 1 when this cell is reached for the
  // first time, 0 when it was reached before (its way is shortened when parent gives a shorter
  // one).
  int initAstar(Cell& parent, int tx, int ty);
  void resetAstar();

  int _fx;     // column, 0 to 8
  int _fy;     // row, 0 to 8
  int _fxy;    // cell index _fx * 9 + _fy
  int _f = 0;  // _g + _h
  int _g = 0;  // steps from the start cell
  int _h = 0;  // Manhattan distance to the target
  // The cell this one was reached from; cells outlive every search, so a plain pointer will do.
  Cell* _parent = nullptr;
};

}  // namespace tavrin::game

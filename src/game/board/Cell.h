#pragma once

#include <memory>
#include <string>

#include "core/Some.h"

namespace tavrin::game {

// One cell of the board: a tile at a column and a row.
class Cell : public core::Some {
 public:
  Cell(std::shared_ptr<core::TileMan> tm, const std::string& name, int fx, int fy);

  int _fx;   // column, 0 to 8
  int _fy;   // row, 0 to 8
  int _fxy;  // cell index _fx * 9 + _fy
};

}  // namespace tavrin::game

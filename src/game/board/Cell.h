#pragma once

#include <memory>
#include <string>

#include "core/Some.h"

namespace tavrin::game {

// One cell of the board: a tile at a column and a row.
class Cell : public core::Some {
 public:
  Cell(std::shared_ptr<core::TileMan> tm, const std::string& name, int fx, int fy);

  int fx() const { return fx_; }
  int fy() const { return fy_; }
  int fxy() const { return fxy_; }

 private:
  int fx_;   // column, 0 to 8
  int fy_;   // row, 0 to 8
  int fxy_;  // cell index fx_ * 9 + fy_
};

}  // namespace tavrin::game

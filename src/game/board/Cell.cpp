/*
 * Positions a board cell's tile by column and row; column 2, row 3 gets index 21.
 */
#include "game/board/Cell.h"

namespace tavrin::game {

Cell::Cell(std::shared_ptr<core::TileMan> tm, const std::string& name, int fx, int fy)
    : Some(std::move(tm)), fx_(fx), fy_(fy), fxy_(fy + fx * 9) {
  swapto(name);
  setX(width() * fx);
  setY(height() * fy);
}

}  // namespace tavrin::game

#include "game/board/Cell.h"

#include <cstdlib>

namespace tavrin::game {

Cell::Cell(std::shared_ptr<core::TileMan> tm, const std::string& name, int fx, int fy)
    : Some(std::move(tm)), _fx(fx), _fy(fy), _fxy(fy + fx * 9) {
  swapto(name);
  setX(width() * fx);
  setY(height() * fy);
}

int Cell::initAstar(Cell& parent, int tx, int ty) {
  if (_parent == nullptr) {
    _parent = &parent;
    _g = parent._g + 1;
    _h = std::abs(_fx - tx) + std::abs(_fy - ty);
    _f = _g + _h;
    return 1;
  }
  if (parent._g + 1 < _g) {
    _parent = &parent;
    _g = parent._g + 1;
    _f = _h + _g;
  }
  return 0;
}

void Cell::resetAstar() {
  _parent = nullptr;
  _g = 0;
  _h = 0;
  _f = 0;
}

}  // namespace tavrin::game

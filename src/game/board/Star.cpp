#include "game/board/Star.h"

#include <cmath>

namespace tavrin::game {

Star::Star(std::shared_ptr<core::TileMan> tm, const std::string& name, double x, double y,
           double tx, double ty)
    : Some(std::move(tm), name) {
  reset(x, y, tx, ty);
  setMouseEnabled(false);
}

void Star::reset(double x, double y, double tx, double ty) {
  setX(x);
  setY(y);
  _tx = tx;
  _ty = ty;
  const double dx = tx - x;
  const double dy = ty - y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // A star that starts on its target has nowhere to go: it stays and arrives at once.
  _vx = d > 0 ? dx / d : 0;
  _vy = d > 0 ? dy / d : 0;
  setAlpha(1);
}

bool Star::fly(const core::Param& p) {
  setX(x() + p._tick * _vx);
  setY(y() + p._tick * _vy);
  // It may fade out before it arrives and fly on unseen.
  setAlpha(alpha() - FADE_RATE * p._rtick);
  setRotation(rotation() + SPIN * p._tick);
  return std::abs(_tx - x()) < p._tick && std::abs(_ty - y()) < p._tick;
}

}  // namespace tavrin::game

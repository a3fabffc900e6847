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
  tx_ = tx;
  ty_ = ty;
  const double dx = tx - x;
  const double dy = ty - y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // A star that starts on its target has nowhere to go: it stays and arrives at once.
  vx_ = d > 0 ? dx / d : 0;
  vy_ = d > 0 ? dy / d : 0;
  setAlpha(1);
}

bool Star::fly(const core::Param& p) {
  setX(x() + p.tick() * vx_);
  setY(y() + p.tick() * vy_);
  // It may fade out before it arrives and fly on unseen.
  setAlpha(alpha() - FADE_RATE * p.rtick());
  setRotation(rotation() + SPIN * p.tick());
  return std::abs(tx_ - x()) < p.tick() && std::abs(ty_ - y()) < p.tick();
}

}  // namespace tavrin::game

#pragma once

#include <memory>
#include <string>

#include "core/Param.h"
#include "core/Some.h"

namespace tavrin::game {

// A star flying from a removed ball to the bottle at one pixel of its parent's space per
// millisecond, spinning and fading on the way.
class Star : public core::Some {
 public:
  static constexpr double FADE_RATE = 1.5;  // alpha per second; not stopped at 0
  static constexpr double SPIN = 0.5;       // degrees per millisecond

  // From (x, y) toward (tx, ty), in the space of the star's parent.
  Star(std::shared_ptr<core::TileMan> tm, const std::string& name, double x, double y, double tx,
       double ty);

  // Starts a new flight of a pooled star at full opacity; its spin goes on from where it was.
  void reset(double x, double y, double tx, double ty);
  // One frame of the flight; true once the star has reached its target (within the frame's
  // step on both axes).
  bool fly(const core::Param& p);

 private:
  double vx_ = 0;  // unit vector from the start point to the target
  double vy_ = 0;
  double tx_ = 0;  // the target
  double ty_ = 0;
};

}  // namespace tavrin::game

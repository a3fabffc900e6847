#pragma once

#include <cstdint>

namespace tavrin::core {

// The argument of every per-frame update: the frame's time step and the mouse position. One
// instance is refilled each frame, so no per-frame record is allocated.
class Param {
 public:
  void init(int tick, double mx, double my);

  int tick() const { return tick_; }
  double rtick() const { return rtick_; }
  std::int64_t time() const { return time_; }
  double mx() const { return mx_; }
  double my() const { return my_; }

 private:
  int tick_ = 0;      // milliseconds since the previous frame
  double rtick_ = 0;  // the same step in seconds
  // Sum of every tick; 64 bits so that a session of weeks cannot overflow it.
  std::int64_t time_ = 0;
  double mx_ = 0;  // mouse position in root coordinates
  double my_ = 0;
};

}  // namespace tavrin::core

#pragma once

#include <cstdint>

namespace tavrin::core {

// The argument of every per-frame update: the frame's time step and the mouse position. One
// instance is refilled each frame, so no per-frame record is allocated.
class Param {
 public:
  void init(int tick, double mx, double my);

  int _tick = 0;      // milliseconds since the previous frame
  double _rtick = 0;  // the same step in seconds
  // Sum of every tick; 64 bits so that a session of weeks cannot overflow it.
  std::int64_t _time = 0;
  double _mx = 0;  // mouse position in root coordinates
  double _my = 0;
};

}  // namespace tavrin::core

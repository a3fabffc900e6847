#include "core/Param.h"

#include "core/Tools.h"

namespace tavrin::core {

void Param::init(int tick, double mx, double my) {
  _tick = tick;
  _rtick = tick * Tools::DIV_1000;
  _time += tick;
  _mx = mx;
  _my = my;
}

}  // namespace tavrin::core

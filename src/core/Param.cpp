/*
 * Refills the one per-frame record, adding each step to the running time.
 */
#include "core/Param.h"

#include "core/Tools.h"

namespace tavrin::core {

void Param::init(int tick, double mx, double my) {
  tick_ = tick;
  rtick_ = tick * Tools::DIV_1000;
  time_ += tick;
  mx_ = mx;
  my_ = my;
}

}  // namespace tavrin::core

#include "menu/widgets/SwapButton.h"

namespace tavrin::menu {

void SwapButton::swap(int on) {
  if (on == TOGGLE) on = onoff_ == 0 ? 1 : 0;
  onoff_ = on;
  swapto(on == 1 ? id_ + "_sel" : id_);
}

}  // namespace tavrin::menu

/*
 * Shows the button's tile, or its "_sel" tile when on.
 */
#include "menu/widgets/SwapButton.h"

namespace tavrin::menu {

void SwapButton::swap(int on) {
  if (on == TOGGLE) on = onoff_ == 0 ? 1 : 0;
  onoff_ = on;
  swapto(on == 1 ? id() + "_sel" : id());
}

}  // namespace tavrin::menu

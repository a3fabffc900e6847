/*
 * Sets a button on (1) or off (0), or flips it for TOGGLE, and shows its "_sel" look when it is
 * on.
 */
#include "menu/SwapButton.h"

namespace tavrin::menu {

void SwapButton::swap(int on) {
  if (on == TOGGLE) on = _onoff == 0 ? 1 : 0;
  _onoff = on;
  swapto(on == 1 ? _id + "_sel" : _id);
}

}  // namespace tavrin::menu

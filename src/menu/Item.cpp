/*
 * Places a menu item by fractions of the screen and fades it in or out. _time restarts at _delay
 * on each hide, and fade moves alpha by 5 per second, so a full fade takes 0.2 seconds; it returns
 * 0 until the state settles.
 */
#include "menu/Item.h"

#include "core/Config.h"

namespace tavrin::menu {

using core::Config;

Item::Item(std::shared_ptr<core::TileMan> tm, const ItemDef& data)
    : Some(std::move(tm), data.id), _id(data.id), _delay(data.delay), _time(data.delay) {
  setX(data.x * Config::WIDTH);
  setY(data.y * Config::HEIGHT);
  if (data.visible) setVisible(*data.visible);
}

void Item::hide() {
  _time = _delay;
  _state = STATE_HIDE;
}

int Item::fade(const core::Param& p) {
  if (!animating()) return 1;
  if (!waitOver(p)) return 0;
  if (_state == STATE_SHOW) {
    setAlpha(alpha() + 5 * p._rtick);
    if (alpha() >= 1) {
      setAlpha(1);
      _state = STATE_OK;
    }
  } else {
    setAlpha(alpha() - 5 * p._rtick);
    if (alpha() <= 0) {
      setVisible(false);
      _state = STATE_NONE;
    }
  }
  return 0;
}

}  // namespace tavrin::menu

/*
 * Places an item by its fractional origin and runs the shared fade. Hide rearms the item's own
 * delay, so the way out waits as long as the way in did, and fade counts that wait down first.
 */
#include "menu/widgets/Item.h"

#include "core/Config.h"

namespace tavrin::menu {

using core::Config;

Item::Item(std::shared_ptr<core::TileMan> tm, const ItemDef& data)
    : Some(std::move(tm), data.id), id_(data.id), delay_(data.delay), time_(data.delay) {
  // An x of 0.5 lands at half the screen's width.
  setX(data.x * Config::WIDTH);
  setY(data.y * Config::HEIGHT);
  if (data.visible) setVisible(*data.visible);
}

void Item::hide() {
  time_ = delay_;
  state_ = State::STATE_HIDE;
}

void Item::standShown() {
  state_ = State::STATE_OK;
  setAlpha(1);
}

int Item::fade(const core::Param& p) {
  if (!animating()) return 1;
  if (!waitOver(p)) return 0;
  if (state_ == State::STATE_SHOW) {
    setAlpha(alpha() + 5 * p.rtick());
    if (alpha() >= 1) {
      setAlpha(1);
      state_ = State::STATE_OK;
    }
  } else {
    setAlpha(alpha() - 5 * p.rtick());
    if (alpha() <= 0) {
      setVisible(false);
      state_ = State::STATE_NONE;
    }
  }
  return 0;
}

}  // namespace tavrin::menu

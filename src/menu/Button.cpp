#include "menu/Button.h"

#include "core/Config.h"

namespace tavrin::menu {

using core::Config;

namespace {

// Factor of SCALE gained or lost per second while popping in or shrinking away.
constexpr double kGrowthPerSecond = 6;
// The pop-in overshoots to this factor before it snaps back to 1.
constexpr double kOvershoot = 1.2;
// Shrinking ends, with the button hidden, at this factor.
constexpr double kVanish = 0.1;

}  // namespace

Button::Button(std::shared_ptr<core::TileMan> tm, const ItemDef& data)
    : Item(std::move(tm), data), _action(data.action.value_or(_id)) {
  if (data.title) {
    ItemDef caption = *data.title;
    caption.id = _id;
    _title = std::make_shared<Text>(caption);
    // Measured on the bare tile, before the caption adds to the bounds: a box twice as wide as
    // the button, hanging from its lower edge, centres a centred caption under it.
    const double w = width(), h = height();
    _title->updateXYWHA(-w, h * 0.5, 2 * w);
    addChild(_title);
  }
  setButtonMode(true);
  setScale(Config::SCALE * _mult);
}

int Button::update(const core::Param& p) {
  if (!animating()) return 1;
  if (!waitOver(p)) return 0;
  if (_state == STATE_SHOW) {
    popIn(p);
  } else {
    shrinkOut(p);
  }
  return 0;
}

void Button::popIn(const core::Param& p) {
  _mult += kGrowthPerSecond * p._rtick;
  if (_mult < kOvershoot) {
    setScale(_mult * Config::SCALE);
    return;
  }
  setScale(Config::SCALE);
  _mult = 1;
  if (_title) _title->setVisible(true);
  _state = STATE_OK;
}

void Button::shrinkOut(const core::Param& p) {
  if (_title) _title->setVisible(false);
  _mult -= kGrowthPerSecond * p._rtick;
  if (_mult > kVanish) {
    setScale(_mult * Config::SCALE);
    return;
  }
  _mult = 0;
  setVisible(false);
  _state = STATE_NONE;
}

}  // namespace tavrin::menu

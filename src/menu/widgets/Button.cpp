#include "menu/widgets/Button.h"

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

Button::Button(std::shared_ptr<core::TileMan> tm, const ItemDef& data, std::string_view lang)
    : Item(std::move(tm), data), action_(data.action.value_or(id())) {
  if (data.title) {
    ItemDef caption = *data.title;
    caption.id = id();
    title_ = std::make_shared<Text>(caption, lang);
    // Measured on the bare tile, before the caption adds to the bounds: a box twice as wide as
    // the button, hanging from its lower edge, centres a centred caption under it.
    const double w = width(), h = height();
    title_->updateXYWHA(-w, h * 0.5, 2 * w);
    addChild(title_);
  }
  setButtonMode(true);
  setScale(Config::SCALE * mult_);
}

int Button::update(const core::Param& p) {
  if (!animating()) return 1;
  if (!waitOver(p)) return 0;
  if (state() == State::STATE_SHOW) {
    popIn(p);
  } else {
    shrinkOut(p);
  }
  return 0;
}

void Button::popIn(const core::Param& p) {
  mult_ += kGrowthPerSecond * p.rtick();
  if (mult_ < kOvershoot) {
    setScale(mult_ * Config::SCALE);
    return;
  }
  setScale(Config::SCALE);
  mult_ = 1;
  if (title_) title_->setVisible(true);
  setState(State::STATE_OK);
}

void Button::shrinkOut(const core::Param& p) {
  if (title_) title_->setVisible(false);
  mult_ -= kGrowthPerSecond * p.rtick();
  if (mult_ > kVanish) {
    setScale(mult_ * Config::SCALE);
    return;
  }
  mult_ = 0;
  setVisible(false);
  setState(State::STATE_NONE);
}

}  // namespace tavrin::menu

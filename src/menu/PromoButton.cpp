#include "menu/PromoButton.h"

#include "core/Config.h"
#include "platform/Lib.h"

namespace tavrin::menu {

namespace {

// The swing's turn, in degrees per second, and how far it goes either way.
constexpr double kSwingPerSecond = 20;
constexpr double kSwingLimit = 10;

}  // namespace

PromoButton::PromoButton(std::shared_ptr<core::TileMan> tm, const ItemDef& data,
                         std::shared_ptr<PromoLoader> promo)
    : Button(std::move(tm), data), _promo(std::move(promo)) {
  setMouseChildren(false);
  setScale(core::Config::SCALE);
  setRotation(kSwingLimit);
  // Without a client (none is made when nothing offers other titles) the button stays blank.
  if (!_promo) return;
  std::weak_ptr<PromoButton*> self = _self;
  _promo->prepareNext([self] {
    if (const auto button = self.lock()) (*button)->init();
  });
}

bool PromoButton::init() {
  auto picture = _promo ? _promo->getImage() : nullptr;
  if (!picture) return false;
  if (_bmp) removeChild(_bmp);
  _bmp = centredBitmap(std::move(picture));
  addChild(_bmp);
  _url = _promo->getURL();
  setVisible(true);
  return true;
}

int PromoButton::update(const core::Param& p) {
  const double turn = kSwingPerSecond * p._rtick;
  if (_animState == Swing::CLOCKWISE) {
    setRotation(rotation() + turn);
    if (rotation() >= kSwingLimit) _animState = Swing::COUNTER_CLOCKWISE;
  } else {
    setRotation(rotation() - turn);
    if (rotation() <= -kSwingLimit) _animState = Swing::CLOCKWISE;
  }
  return Button::update(p);
}

void PromoButton::onClick(const fl::MouseEvent&) {
  if (!_promo) return;
  _promo->click();
  fl::Lib::getURL(_url);
}

}  // namespace tavrin::menu

#include "menu/widgets/PromoButton.h"

#include "core/Config.h"
#include "platform/window/Lib.h"

namespace tavrin::menu {

namespace {

// The swing's turn, in degrees per second, and how far it goes either way.
constexpr double kSwingPerSecond = 20;
constexpr double kSwingLimit = 10;

}  // namespace

PromoButton::PromoButton(std::shared_ptr<core::TileMan> tm, const ItemDef& data,
                         std::string_view lang, std::shared_ptr<online::PromoLoader> promo)
    : Button(std::move(tm), data, lang), promo_(std::move(promo)) {
  setMouseChildren(false);
  setScale(core::Config::SCALE);
  setRotation(kSwingLimit);
  // Without a client (none is made when nothing offers other titles) the button stays blank.
  if (!promo_) return;
  std::weak_ptr<PromoButton*> self = self_;
  promo_->prepareNext([self] {
    if (const auto button = self.lock()) (*button)->init();
  });
}

bool PromoButton::init() {
  auto picture = promo_ ? promo_->getImage() : nullptr;
  if (!picture) return false;
  if (bmp_) removeChild(bmp_);
  bmp_ = centredBitmap(std::move(picture));
  addChild(bmp_);
  url_ = promo_->getURL();
  setVisible(true);
  return true;
}

int PromoButton::update(const core::Param& p) {
  const double turn = kSwingPerSecond * p.rtick();
  if (animState_ == Swing::CLOCKWISE) {
    setRotation(rotation() + turn);
    if (rotation() >= kSwingLimit) animState_ = Swing::COUNTER_CLOCKWISE;
  } else {
    setRotation(rotation() - turn);
    if (rotation() <= -kSwingLimit) animState_ = Swing::CLOCKWISE;
  }
  return Button::update(p);
}

void PromoButton::onClick(const fl::MouseEvent&) {
  if (!promo_) return;
  promo_->click();
  fl::Lib::getURL(url_);
}

}  // namespace tavrin::menu

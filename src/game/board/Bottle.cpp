/*
 * Draws the level gauge: the contents picture sits below the bottle's glass and shows through a
 * mask bitmap that slides up as the shown amount grows. init and restore jump the shown amount
 * straight to the gauge's fill, while update walks it there one unit at a time. fill passes the
 * balls to the gauge and, on a level rise, starts the burst of stars and text that update then
 * fades in and out.
 */
#include "game/board/Bottle.h"

#include <string>

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Languages.h"
#include "core/SoundMan.h"
#include "core/Tools.h"
#include "platform/display/BitmapData.h"

namespace tavrin::game {

using core::Config;

Bottle::Bottle(std::shared_ptr<core::TileMan> tm) : Some(tm, core::assets::themeTile::BOTTLE) {
  vestrel_ = std::make_shared<core::Some>(tm, core::assets::themeTile::CONTENTS);
  addChildAt(vestrel_, 0);  // below the bottle, whose glass it shows through

  width_ = width();
  height_ = height();

  // The bottle's own picture never changes; bmp_ serves the moving mask instead.
  auto maskData = std::make_shared<fl::BitmapData>(static_cast<int>(width_),
                                                   static_cast<int>(height_), false, 0);
  bmp_ = std::make_shared<fl::Bitmap>(maskData, fl::PixelSnapping::AUTO, false);
  vestrel_->addChild(bmp_);
  vestrel_->setMask(bmp_);
  // The mask's top starts half the height below the origin, where nothing shows, and rises by the
  // full height at capacity.
  maskPos_ = height_ * 0.5;
  maskTravel_ = height_;
  bmp_->setX(width_ * -0.5);
  bmp_->setY(maskPos_);

  for (int i = 0; i < STAR_COUNT; ++i) {
    stars_[i] = std::make_shared<core::Some>(
        tm, core::assets::frameTile(core::assets::themeTile::SPARKLE, i));
    stars_[i]->setAlpha(0);
    stars_[i]->setVisible(false);
    addChild(stars_[i]);
  }

  levelupTxt_ = makeLevelupText();
  levelupTxt_->setX(-levelupTxt_->width() / 2);
  levelupTxt_->setAlpha(0);
  levelupTxt_->setVisible(false);
  addChild(levelupTxt_);

  setMouseEnabled(false);
  setMouseChildren(false);
}

void Bottle::init(int fill, int level, GameMode mode, int timerTop) {
  setX(Config::BOTTLE.x * Config::WIDTH);
  setY(Config::BOTTLE.y * Config::HEIGHT);
  gauge_.init(fill, level, mode, timerTop);
  showFillNow();
}

bool Bottle::fill(int n) {
  if (!gauge_.fill(n)) return false;
  showFillNow();
  levelup();
  return true;
}

bool Bottle::restore(const BottleGauge::State& state) {
  const bool empty = gauge_.restore(state);
  showFillNow();
  return empty;
}

void Bottle::showFillNow() {
  fillCur_ = gauge_.fillAmount();
  setMaskPosition();
}

void Bottle::levelup() {
  levelup_ = 1;
  for (auto& star : stars_) {
    // Scattered at random over the bottle's box, which is centred on its origin.
    star->setX(core::Tools::rand01() * width_ - width_ * 0.5);
    star->setY(core::Tools::rand01() * height_ - height_ * 0.5);
    star->setVisible(true);
  }
  levelupTxt_->setVisible(true);
  core::SoundMan::self().playSound(core::assets::sound::LEVEL_UP);
}

int Bottle::update(const core::Param& p) {
  const int fill = gauge_.fillAmount();
  // Rising takes one unit every TIMER_FILL ms, so a jump of 5 takes about 450 ms to show; falling
  // takes one unit per frame, with no timer.
  if (fillCur_ < fill) {
    timerFill_ -= p.tick_;
    if (timerFill_ <= 0) {
      ++fillCur_;
      setMaskPosition();
      timerFill_ = TIMER_FILL;
    }
  } else if (fillCur_ > fill) {
    --fillCur_;
    setMaskPosition();
  }
  if (levelup_ != 0) stepLevelup(p);
  return 1;
}

std::shared_ptr<menu::Text> Bottle::makeLevelupText() {
  // The same words in every language.
  const std::string lang(core::FIRST_LANGUAGE);
  // Its size is in the board's space, which the board scales by SCALE.
  return std::make_shared<menu::Text>(
      menu::ItemDef{
          .visible = false,
          .width = 0.4,
          .size = LEVELUP_TEXT_SIZE / Config::SCALE,
          .color = 0xFFFFFF,
          .bold = true,
          .align = "center",
          .outline = 0x000000,
          .texts = {{lang, "Level up!"}},
      },
      lang);
}

// Example: height 200 and capacity 50 put the mask's top at 100 when empty, at 0 with 25 shown and
// at -100 when full.
void Bottle::setMaskPosition() {
  bmp_->setY(maskPos_ - fillCur_ * maskTravel_ / gauge_.capacity());
}

// levelup_ counts the stars that have reached their end. From 1, each star reaching alpha 1 adds
// one, so all seven make 8 (LEVELUP_DONE) and the burst turns to -1. While fading out, each star
// reaching 0 takes one away down to -8, which ends the burst at 0.
void Bottle::stepLevelup(const core::Param& p) {
  for (auto& star : stars_) {
    const bool fadingIn = levelup_ >= 1;
    star->setAlpha(star->alpha() + (fadingIn ? p.rtick_ : -p.rtick_));
    // A star counts only at the end it fades toward: a frame without time must not end a fade
    // that has not yet begun.
    if (fadingIn && star->alpha() >= 1) {
      star->setAlpha(1);
      ++levelup_;
    } else if (!fadingIn && star->alpha() <= 0) {
      star->setAlpha(0);
      star->setVisible(false);
      --levelup_;
    }
    star->setRotation(star->rotation() + 1);
  }
  // The text fades in the burst's current direction but is not counted; it is hidden only once all
  // the stars have faded out.
  levelupTxt_->setAlpha(levelupTxt_->alpha() + (levelup_ >= 1 ? p.rtick_ : -p.rtick_));
  if (levelup_ >= LEVELUP_DONE) {
    levelup_ = -1;
  } else if (levelup_ <= -LEVELUP_DONE) {
    levelupTxt_->setAlpha(0);
    levelupTxt_->setVisible(false);
    levelup_ = 0;
  }
}

}  // namespace tavrin::game

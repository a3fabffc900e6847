#include "game/board/Bottle.h"

#include <string>

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/SoundMan.h"
#include "core/Tools.h"
#include "platform/BitmapData.h"

namespace tavrin::game {

using core::Config;

Bottle::Bottle(std::shared_ptr<core::TileMan> tm) : Some(tm, core::assets::themeTile::BOTTLE) {
  _vestrel = std::make_shared<core::Some>(tm, core::assets::themeTile::CONTENTS);
  addChildAt(_vestrel, 0);  // below the bottle, whose glass it shows through

  _width = width();
  _height = height();

  // The bottle's own picture never changes; _bmp serves the moving mask instead.
  auto maskData = std::make_shared<fl::BitmapData>(static_cast<int>(_width),
                                                   static_cast<int>(_height), false, 0);
  _bmp = std::make_shared<fl::Bitmap>(maskData, fl::PixelSnapping::Auto, false);
  _vestrel->addChild(_bmp);
  _vestrel->setMask(_bmp);
  _maskPos = _height * 0.5;
  _maskTravel = _height;
  _bmp->setX(_width * -0.5);
  _bmp->setY(_maskPos);

  for (int i = 0; i < STAR_COUNT; ++i) {
    _stars[i] = std::make_shared<core::Some>(
        tm, core::assets::frameTile(core::assets::themeTile::SPARKLE, i));
    _stars[i]->setAlpha(0);
    _stars[i]->setVisible(false);
    addChild(_stars[i]);
  }

  _levelupTxt = makeLevelupText();
  _levelupTxt->setX(-_levelupTxt->width() / 2);
  _levelupTxt->setAlpha(0);
  _levelupTxt->setVisible(false);
  addChild(_levelupTxt);

  setMouseEnabled(false);
  setMouseChildren(false);
}

void Bottle::init(int fill, int level, GameMode mode, int timerTop) {
  setX(Config::BOTTLE.x * Config::WIDTH);
  setY(Config::BOTTLE.y * Config::HEIGHT);
  _gauge.init(fill, level, mode, timerTop);
  showFillNow();
}

bool Bottle::fill(int n) {
  if (!_gauge.fill(n)) return false;
  showFillNow();
  levelup();
  return true;
}

bool Bottle::restore(const BottleGauge::State& state) {
  const bool empty = _gauge.restore(state);
  showFillNow();
  return empty;
}

void Bottle::showFillNow() {
  _fillCur = _gauge.fillAmount();
  setMaskPosition();
}

void Bottle::levelup() {
  _levelup = 1;
  for (auto& star : _stars) {
    star->setX(core::Tools::rand01() * _width - _width * 0.5);
    star->setY(core::Tools::rand01() * _height - _height * 0.5);
    star->setVisible(true);
  }
  _levelupTxt->setVisible(true);
  core::SoundMan::self().playSound(core::assets::sound::LEVEL_UP);
}

int Bottle::update(const core::Param& p) {
  const int fill = _gauge.fillAmount();
  if (_fillCur < fill) {
    _timerFill -= p._tick;
    if (_timerFill <= 0) {
      ++_fillCur;
      setMaskPosition();
      _timerFill = TIMER_FILL;
    }
  } else if (_fillCur > fill) {
    --_fillCur;
    setMaskPosition();
  }
  if (_levelup != 0) stepLevelup(p);
  return 1;
}

std::shared_ptr<menu::Text> Bottle::makeLevelupText() {
  const std::string caption = "Level up!";
  // Its size is in the board's space, which the board scales by SCALE.
  return std::make_shared<menu::Text>(menu::ItemDef{
      .visible = false,
      .width = 0.4,
      .size = LEVELUP_TEXT_SIZE / Config::SCALE,
      .color = 0xFFFFFF,
      .bold = true,
      .align = "center",
      .outline = 0x000000,
      .texts = {{"en", caption},
                {"de", caption},
                {"fr", caption},
                {"es", caption},
                {"ru", caption},
                {"by", caption}},
  });
}

void Bottle::setMaskPosition() {
  _bmp->setY(_maskPos - _fillCur * _maskTravel / _gauge.capacity());
}

void Bottle::stepLevelup(const core::Param& p) {
  for (auto& star : _stars) {
    const bool fadingIn = _levelup >= 1;
    star->setAlpha(star->alpha() + (fadingIn ? p._rtick : -p._rtick));
    // A star counts only at the end it fades toward: a frame without time must not end a fade
    // that has not yet begun.
    if (fadingIn && star->alpha() >= 1) {
      star->setAlpha(1);
      ++_levelup;
    } else if (!fadingIn && star->alpha() <= 0) {
      star->setAlpha(0);
      star->setVisible(false);
      --_levelup;
    }
    star->setRotation(star->rotation() + 1);
  }
  _levelupTxt->setAlpha(_levelupTxt->alpha() + (_levelup >= 1 ? p._rtick : -p._rtick));
  if (_levelup >= LEVELUP_DONE) {
    _levelup = -1;
  } else if (_levelup <= -LEVELUP_DONE) {
    _levelupTxt->setAlpha(0);
    _levelupTxt->setVisible(false);
    _levelup = 0;
  }
}

}  // namespace tavrin::game

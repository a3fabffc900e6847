#include "game/board/Bottle.h"

#include <algorithm>
#include <string>

#include "core/AssetNames.h"
#include "core/SoundMan.h"
#include "core/Tools.h"
#include "game/rules/BoardTurn.h"
#include "core/Config.h"
#include "platform/BitmapData.h"

namespace tavrin::game {

using core::Config;

Bottle::Bottle(std::shared_ptr<core::TileMan> tm) : Some(tm, core::assets::themeTile::BOTTLE) {
  _vestrel = std::make_shared<core::Some>(tm, core::assets::themeTile::CONTENTS);
  addChildAt(_vestrel, 0);  // below the bottle, whose glass it shows through

  _width = width();
  _height = height();
  _width2 = _width * 0.5;
  _height2 = _height * 0.5;

  // The bottle's own picture never changes; _bmp serves the moving mask instead.
  auto maskData = std::make_shared<fl::BitmapData>(static_cast<int>(_width),
                                                   static_cast<int>(_height), false, 0);
  _bmp = std::make_shared<fl::Bitmap>(maskData, fl::PixelSnapping::Auto, false);
  _vestrel->addChild(_bmp);
  _vestrel->setMask(_bmp);
  _maskPos = _height * 0.5;
  _maskhHeight = _height;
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

void Bottle::init(int fill, int level, int mode, int timerTop) {
  setX(Config::BOTTLE.x * Config::WIDTH);
  setY(Config::BOTTLE.y * Config::HEIGHT);
  _fillCur = _fill = fill;
  _level = std::max(level, 1);
  _timerTop = timerTop;
  _mode = mode;
  // A fill of the bottle's previous game is not this game's to take back.
  _scoreUndo = 0;
  reset();
  if (_fill == 0 && _level == 1 && _mode == BoardTurn::MODE_TIME) _fillCur = _fill = 2 * _top / 3;
  setMaskPosition();
}

int Bottle::fill(int n) {
  _scoreUndo = n;
  _fill += n;
  if (_fill < _top) {
    if (_mode == BoardTurn::MODE_TIME && _timerTop > TIMER_TOP_MIN) _timerTop -= n;
    return _level;
  }
  // Full: the time mode keeps half a bottle, the others carry the excess into the next level.
  _fill -= _mode == BoardTurn::MODE_TIME ? _top / 2 : _top;
  ++_level;
  _fillCur = _fill;
  levelup();
  reset();
  setMaskPosition();
  return -_level;
}

bool Bottle::empty(const core::Param& p) {
  _timer -= p._tick;
  if (_timer > 0) return true;
  if (--_fill <= 0) return false;
  _timer = _timerTop;
  return true;
}

int Bottle::undo() {
  _fill -= _scoreUndo;
  if (_fill < 0) {
    // Only the classic and action modes carry a level's excess over, so only there does a fill
    // below 0 mean that the undone fill raised the level, which then comes back down. In the
    // time mode it means that the bottle has drained since. Otherwise the bottle stops at
    // empty: the level never falls below 1.
    if (_mode != BoardTurn::MODE_TIME && _level > 1) {
      --_level;
      reset();
      _fill += _top;
    }
    _fill = std::max(_fill, 0);
  }
  _fillCur = _fill;
  _scoreUndo = 0;
  setMaskPosition();
  return _level;
}

void Bottle::reset() {
  switch (_mode) {
    case BoardTurn::MODE_CLASSIC:
      _top = TOP_PER_LEVEL * _level;
      break;
    case BoardTurn::MODE_ACTION:
      _top = TOP_PER_LEVEL * _level;
      _counter = _counters[std::clamp(_level, 0, static_cast<int>(_counters.size()) - 1)];
      break;
    case BoardTurn::MODE_TIME:
      _top = TOP_TIME;
      break;
    default:
      break;
  }
}

void Bottle::levelup() {
  _levelup = 1;
  for (auto& star : _stars) {
    star->setX(core::Tools::rand01() * _width - _width2);
    star->setY(core::Tools::rand01() * _height - _height2);
    star->setVisible(true);
  }
  _levelupTxt->setVisible(true);
  core::SoundMan::self().playSound(core::assets::sound::LEVEL_UP);
}

int Bottle::update(const core::Param& p) {
  if (_fillCur < _fill) {
    _timerFill -= p._tick;
    if (_timerFill <= 0) {
      ++_fillCur;
      setMaskPosition();
      _timerFill = TIMER_FILL;
    }
  } else if (_fillCur > _fill) {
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

void Bottle::setMaskPosition() { _bmp->setY(_maskPos - _fillCur * _maskhHeight / _top); }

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

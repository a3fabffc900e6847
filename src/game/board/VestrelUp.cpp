#include "game/board/VestrelUp.h"

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game {

using core::Config;

VestrelUp::VestrelUp(std::shared_ptr<core::TileMan> tm, double bx, double by)
    : Some(std::move(tm), core::assets::board::LEVEL_UP) {
  // The board stands at (bx, by) and is scaled by SCALE: this puts the banner's origin on the
  // stage's top-left corner.
  setX(-bx / Config::SCALE);
  setY(-by / Config::SCALE);
  if (_bmp) {
    _bmp->setX(0);
    _bmp->setY(Config::HEIGHT * 0.1);
  }
  setMouseEnabled(false);
  setAlpha(0);
  setVisible(false);
}

void VestrelUp::up() {
  if (_state != STATE_OFF) return;
  setVisible(true);
  _state = STATE_UP;
}

int VestrelUp::update(const core::Param& p) {
  switch (_state) {
    case STATE_UP:
      if (alpha() >= 1) {
        setAlpha(1);
        _state = STATE_SHOW;
      } else {
        setAlpha(alpha() + FADE_IN_RATE * p._rtick);
      }
      break;
    case STATE_SHOW:
      _time -= p._tick;
      if (_time <= 0) {
        _time = TIME_SHOW;
        _state = STATE_HIDE;
      }
      break;
    case STATE_HIDE:
      if (alpha() <= 0) {
        setAlpha(0);
        setVisible(false);
        _state = STATE_OFF;
        return 0;
      }
      setAlpha(alpha() - FADE_OUT_RATE * p._rtick);
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace tavrin::game

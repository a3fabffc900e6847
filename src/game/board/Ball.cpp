#include "game/board/Ball.h"

#include <algorithm>

#include "core/AssetNames.h"

namespace tavrin::game {

const std::array<const char*, 8>& Ball::COLOR() {
  static const std::array<const char*, 8> names = [] {
    std::array<const char*, 8> byNumber{};  // colour 0 has no name
    std::copy(core::assets::BALL_COLORS.begin(), core::assets::BALL_COLORS.end(),
              byNumber.begin() + 1);
    return byNumber;
  }();
  return names;
}

Ball::Ball(std::shared_ptr<core::TileMan> tm, const std::string& style, int color, const Cell& cell)
    : Some(std::move(tm)), _color(color) {
  updateStyle(style);
  _size = width();
  setScale(_scale);
  setMouseEnabled(false);
  placeOn(cell);
}

int Ball::update(const core::Param& p) {
  // Only a selected ball pulses: a walking or landed one keeps the scale its unselect gave it.
  if (_state == STATE_NONE) return 0;
  // The pulse states are the signs of the time's step.
  pulseTo(_time + _state * p._tick);
  if (_time >= TIME_BREEZE) {
    _state = STATE_DOWN;
    _time = TIME_BREEZE;
  } else if (_time <= 0) {
    _state = STATE_UP;
    _time = 0;
  }
  return 0;
}

bool Ball::grow() {
  _scale += GROW_STEP;
  setScale(_scale);
  // Read back from the display: seven steps of 0.1 from 0.3 fall just short of 1 in doubles.
  if (scaleX() >= 1) {
    setScale(1);
    return true;
  }
  return false;
}

void Ball::gmo() {
  setScale(1);
  setMouseEnabled(true);
}

void Ball::reset(const std::string& style, int color, const Cell& cell) {
  _color = color;
  updateStyle(style);
  _scale = SMALL_SCALE;
  setScale(_scale);
  setMouseEnabled(false);
  placeOn(cell);
  _fxyOld = _fxy;
}

void Ball::select() {
  _state = STATE_UP;
  _time = 0;
}

void Ball::unselect() {
  setScale(1);
  _state = STATE_NONE;
}

void Ball::move(const Cell& cell) { placeOn(cell); }

void Ball::land() { _fxyOld = _fxy; }

void Ball::updateStyle(const std::string& style) { swapto(tileName(style, _color)); }

std::string Ball::tileName(const std::string& style, int color) {
  const bool named = color > 0 && color < static_cast<int>(COLOR().size());
  return named ? style + "_" + COLOR()[color] : std::string();
}

void Ball::placeOn(const Cell& cell) {
  _fxy = cell._fxy;
  setX(cell._fx * _size);
  setY(cell._fy * _size);
}

void Ball::pulseTo(int time) {
  _time = time;
  // Follows the time before it is bounded, so a frame may overshoot a little.
  setScale(1 + PULSE_GAIN * _time / TIME_BREEZE);
}

}  // namespace tavrin::game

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
    : Some(std::move(tm)), color_(color) {
  updateStyle(style);
  size_ = width();
  setScale(scale_);
  setMouseEnabled(false);
  placeOn(cell);
}

int Ball::update(const core::Param& p) {
  // Only a selected ball pulses: a walking or landed one keeps the scale its unselect gave it.
  if (state_ == State::STATE_NONE) return 0;
  pulseTo(state_ == State::STATE_UP ? time_ + p.tick() : time_ - p.tick());
  if (time_ >= TIME_BREEZE) {
    state_ = State::STATE_DOWN;
    time_ = TIME_BREEZE;
  } else if (time_ <= 0) {
    state_ = State::STATE_UP;
    time_ = 0;
  }
  return 0;
}

bool Ball::grow() {
  scale_ += GROW_STEP;
  setScale(scale_);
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
  color_ = color;
  updateStyle(style);
  scale_ = SMALL_SCALE;
  setScale(scale_);
  setMouseEnabled(false);
  placeOn(cell);
  fxyOld_ = fxy_;
}

void Ball::select() {
  state_ = State::STATE_UP;
  time_ = 0;
}

void Ball::unselect() {
  setScale(1);
  state_ = State::STATE_NONE;
}

void Ball::move(const Cell& cell) { placeOn(cell); }

void Ball::land() { fxyOld_ = fxy_; }

void Ball::updateStyle(const std::string& style) { swapto(tileName(style, color_)); }

std::string Ball::tileName(const std::string& style, int color) {
  const bool named = color > 0 && color < static_cast<int>(COLOR().size());
  return named ? style + "_" + COLOR()[color] : std::string();
}

void Ball::placeOn(const Cell& cell) {
  fxy_ = cell.fxy();
  setX(cell.fx() * size_);
  setY(cell.fy() * size_);
}

void Ball::pulseTo(int time) {
  time_ = time;
  // Follows the time before it is bounded, so a frame may overshoot a little.
  setScale(1 + PULSE_GAIN * time_ / TIME_BREEZE);
}

}  // namespace tavrin::game

/*
 * Runs the level-up banner as a state machine. up() moves it from OFF to UP, and each update fades
 * it in at 0.7 alpha per second, holds it for TIME_SHOW ms, then fades it out and hides it.
 */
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
  if (bmp_) {
    bmp_->setX(0);
    bmp_->setY(Config::HEIGHT * 0.1);
  }
  setMouseEnabled(false);
  setAlpha(0);
  setVisible(false);
}

void VestrelUp::up() {
  if (state_ != State::STATE_OFF) return;
  setVisible(true);
  state_ = State::STATE_UP;
}

int VestrelUp::update(const core::Param& p) {
  switch (state_) {
    case State::STATE_UP:
      // Full opacity is checked before the step, so the hold starts the frame after alpha reaches
      // 1.
      if (alpha() >= 1) {
        setAlpha(1);
        state_ = State::STATE_SHOW;
      } else {
        setAlpha(alpha() + FADE_IN_RATE * p.rtick());
      }
      break;
    case State::STATE_SHOW:
      time_ -= p.tick();
      if (time_ <= 0) {
        // Reset here for the next banner, since the hold counts down in place.
        time_ = TIME_SHOW;
        state_ = State::STATE_HIDE;
      }
      break;
    case State::STATE_HIDE:
      if (alpha() <= 0) {
        setAlpha(0);
        setVisible(false);
        state_ = State::STATE_OFF;
        return 0;
      }
      setAlpha(alpha() - FADE_OUT_RATE * p.rtick());
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace tavrin::game

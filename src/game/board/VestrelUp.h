#pragma once

#include <memory>

#include "core/Param.h"
#include "core/Some.h"

namespace tavrin::game {

// The level-up banner: fades in at the screen's left edge near its top, holds, and fades out.
class VestrelUp : public core::Some {
 public:
  enum class State {
    STATE_OFF,   // hidden
    STATE_UP,    // fading in
    STATE_SHOW,  // holding at full opacity
    STATE_HIDE,  // fading out
  };

  static constexpr int TIME_SHOW = 9000;       // hold time in milliseconds
  static constexpr double FADE_IN_RATE = 0.7;  // alpha per second
  static constexpr double FADE_OUT_RATE = 1;

  // (bx, by): the board's stage position, before the board takes its scale; the banner is the
  // board's child.
  VestrelUp(std::shared_ptr<core::TileMan> tm, double bx, double by);

  // Starts the banner when it is hidden; a level-up while it shows neither restarts nor prolongs
  // it.
  void up();
  // 0 in the call that hides the banner at the end of its fade-out, 1 otherwise.
  int update(const core::Param& p) override;

  State state() const { return state_; }

 private:
  State state_ = State::STATE_OFF;
  int time_ = TIME_SHOW;  // milliseconds left in the hold
};

}  // namespace tavrin::game

#pragma once

#include "game/themes/Theme.h"

namespace tavrin::game::themes {

// The night: two star pictures take turns through long cross-fades, and a cloud drifts left.
class Blue : public Theme {
 public:
  static constexpr int TIME_STARSON = 5000;    // milliseconds a star picture stays alone
  static constexpr int TIME_STARSSWAP = 3000;  // milliseconds of a cross-fade
  static constexpr double CLOUD_SPEED = 10;    // stage pixels per second, leftwards

  Blue();
  int update(const core::Param& p) override;

 private:
  // The first picture alone, fading to the second, the second alone, fading back.
  enum class Stars { FIRST_ON, TO_SECOND, SECOND_ON, TO_FIRST };

  void nextPhase();
  void crossFade();

  std::shared_ptr<core::Some> cloud_;
  std::shared_ptr<core::Some> stars0_;
  std::shared_ptr<core::Some> stars1_;
  int timeStars_ = 0;
  Stars stateStars_ = Stars::FIRST_ON;
};

}  // namespace tavrin::game::themes

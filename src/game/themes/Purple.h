#pragma once

#include "game/themes/Theme.h"

namespace tavrin::game::themes {

// Deep space between two pictures: a slowly turning galaxy, a star that now and then fades in
// and out somewhere in the sky, and a meteor that now and then crosses it.
class Purple : public Theme {
 public:
  static constexpr int TIMER_STAR = 15000;     // milliseconds from one star to the next
  static constexpr int TIMER_METEOR = 39000;   // milliseconds from one meteor to the next
  static constexpr double GALAXY_TURN = 1;     // degrees per second, anticlockwise
  static constexpr double STAR_TURN = 20;      // degrees per second, anticlockwise
  static constexpr double STAR_FADE = 0.5;     // alpha per second
  static constexpr double METEOR_SPEED = 0.2;  // stage pixels per millisecond
  static constexpr int METEOR_HEADING = -30;   // degrees: down and to the left
  // The meteor's picture is drawn slanted already; it flies almost unturned.
  static constexpr double METEOR_ROTATION = -0.5235987755982988;

  Purple();
  int update(const core::Param& p) override;

 private:
  enum class StarPhase { IDLE, FADING_IN, FADING_OUT };
  enum class MeteorPhase { IDLE, FLYING };

  void startStar();
  void fadeStar(const core::Param& p);
  void startMeteor();
  void flyMeteor(const core::Param& p);

  std::shared_ptr<core::Some> galaxy_;
  std::shared_ptr<core::Some> meteor_;
  std::shared_ptr<core::Some> star_;
  int timerStar_ = 0;
  StarPhase stateStar_ = StarPhase::IDLE;
  double starX_ = 0;  // smallest x of the star: right of the galaxy
  double starY_ = 0;  // largest y of the star: the foot of the upper picture
  int timerMeteor_ = 0;
  MeteorPhase stateMeteor_ = MeteorPhase::IDLE;
};

}  // namespace tavrin::game::themes

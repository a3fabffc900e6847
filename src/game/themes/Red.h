#pragma once

#include "game/themes/Theme.h"

namespace tavrin::game::themes {

// The sunset sea: a boat drifts slowly to the right and rocks between two poses.
class Red : public Theme {
 public:
  static constexpr int TIME_WAVE = 800;    // milliseconds between two poses
  static constexpr double BOAT_SPEED = 5;  // stage pixels per second, rightwards

  Red();
  int update(const core::Param& p) override;

 private:
  enum class Pose { FIRST, SECOND };

  void show(Pose pose);

  std::shared_ptr<core::Some> boat0_;
  std::shared_ptr<core::Some> boat1_;
  int timeWave_ = 0;
  Pose stateWave_ = Pose::FIRST;
};

}  // namespace tavrin::game::themes

/*
 * Builds the sunset scene from a background and two boat pictures kept on one position. Each
 * update drifts both boats right and wraps them back past the left edge, and every TIME_WAVE
 * milliseconds it swaps which boat is visible, so the pair reads as one rocking boat.
 */
#include "game/themes/Red.h"

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;

Red::Red() : Theme(core::assets::theme::RED) {
  addBack();
  boat0_ = addScenery(scenery::BOAT0, Fit::STRETCHED);
  boat1_ = addScenery(scenery::BOAT1, Fit::STRETCHED);
  for (const auto& boat : {boat0_, boat1_}) {
    boat->setX(boat0_->width() / 2);
    boat->setY(Config::CENTERY + Config::CENTERY * 0.5);
  }
  show(Pose::FIRST);
}

int Red::update(const core::Param& p) {
  const double x = boat1_->x() + BOAT_SPEED * p.rtick();
  boat1_->setX(x);
  boat0_->setX(x);
  // Example: a 200-pixel-wide boat on a 1000-pixel stage wraps once x passes 1200, and jumps back
  // to -200.
  if (boat0_->x() > boat0_->width() + Config::WIDTH) {
    boat1_->setX(-boat0_->width());
    boat0_->setX(-boat0_->width());
  }
  timeWave_ += p.tick();
  if (timeWave_ >= TIME_WAVE) {
    timeWave_ = 0;
    show(stateWave_ == Pose::FIRST ? Pose::SECOND : Pose::FIRST);
  }
  return 1;
}

void Red::show(Pose pose) {
  stateWave_ = pose;
  boat0_->setVisible(pose == Pose::FIRST);
  boat1_->setVisible(pose == Pose::SECOND);
}

}  // namespace tavrin::game::themes

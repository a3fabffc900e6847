/*
 * Night scenery driven by frame ticks. A cloud drifts left and wraps around. Two star pictures
 * cycle through four phases, each lasting TIME_STARSON or TIME_STARSSWAP. update adds the tick,
 * nextPhase switches phase when the time is up, and crossFade then sets both alphas from the time
 * spent in the phase.
 */
#include "game/themes/Blue.h"

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;

Blue::Blue() : Theme(core::assets::theme::BLUE) {
  addBack();
  stars0_ = addScenery(scenery::STARS0, Fit::STRETCHED);
  placeTopLeft(*stars0_);
  stars1_ = addScenery(scenery::STARS1, Fit::STRETCHED);
  placeTopLeft(*stars1_);
  stars1_->setVisible(false);
  cloud_ = addScenery(scenery::CLOUD, Fit::UNIFORM);
  cloud_->setX(cloud_->width() / 2);
  cloud_->setY(Config::CENTERY);
}

int Blue::update(const core::Param& p) {
  cloud_->setX(cloud_->x() - CLOUD_SPEED * p.rtick());
  // Once fully off the left edge, the cloud jumps to one width past the right edge and drifts back
  // in.
  if (cloud_->x() < -cloud_->width()) cloud_->setX(cloud_->width() + Config::WIDTH);
  timeStars_ += p.tick();
  nextPhase();
  crossFade();
  return 1;
}

void Blue::nextPhase() {
  switch (stateStars_) {
    case Stars::FIRST_ON:
    case Stars::SECOND_ON: {
      // Returning here skips the reset below, so timeStars_ keeps counting.
      if (timeStars_ < TIME_STARSON) return;
      const bool fromFirst = stateStars_ == Stars::FIRST_ON;
      stateStars_ = fromFirst ? Stars::TO_SECOND : Stars::TO_FIRST;
      (fromFirst ? stars1_ : stars0_)->setVisible(true);
      break;
    }
    case Stars::TO_SECOND:
    case Stars::TO_FIRST: {
      if (timeStars_ < TIME_STARSSWAP) return;
      const bool toSecond = stateStars_ == Stars::TO_SECOND;
      stateStars_ = toSecond ? Stars::SECOND_ON : Stars::FIRST_ON;
      (toSecond ? stars0_ : stars1_)->setVisible(false);
      (toSecond ? stars1_ : stars0_)->setAlpha(1);
      break;
    }
  }
  timeStars_ = 0;
}

void Blue::crossFade() {
  // Example: 1500 ms into TO_SECOND, a is 0.5 and both pictures are half opaque.
  const double a = static_cast<double>(timeStars_) / TIME_STARSSWAP;
  if (stateStars_ == Stars::TO_SECOND) {
    stars0_->setAlpha(1 - a);
    stars1_->setAlpha(a);
  } else if (stateStars_ == Stars::TO_FIRST) {
    stars0_->setAlpha(a);
    stars1_->setAlpha(1 - a);
  }
}

}  // namespace tavrin::game::themes

#include "game/themes/Blue.h"

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;

Blue::Blue(core::SoundMan& sndMan) : Theme(core::assets::theme::BLUE, sndMan) {
  addBack();
  stars0_ = addScenery(scenery::STARS0, Fit::Stretched);
  placeTopLeft(*stars0_);
  stars1_ = addScenery(scenery::STARS1, Fit::Stretched);
  placeTopLeft(*stars1_);
  stars1_->setVisible(false);
  cloud_ = addScenery(scenery::CLOUD, Fit::Uniform);
  cloud_->setX(cloud_->width() / 2);
  cloud_->setY(Config::CENTERY);
}

int Blue::update(const core::Param& p) {
  cloud_->setX(cloud_->x() - CLOUD_SPEED * p.rtick_);
  if (cloud_->x() < -cloud_->width()) cloud_->setX(cloud_->width() + Config::WIDTH);
  timeStars_ += p.tick_;
  nextPhase();
  crossFade();
  return 1;
}

void Blue::nextPhase() {
  switch (stateStars_) {
    case Stars::FirstOn:
    case Stars::SecondOn: {
      if (timeStars_ < TIME_STARSON) return;
      const bool fromFirst = stateStars_ == Stars::FirstOn;
      stateStars_ = fromFirst ? Stars::ToSecond : Stars::ToFirst;
      (fromFirst ? stars1_ : stars0_)->setVisible(true);
      break;
    }
    case Stars::ToSecond:
    case Stars::ToFirst: {
      if (timeStars_ < TIME_STARSSWAP) return;
      const bool toSecond = stateStars_ == Stars::ToSecond;
      stateStars_ = toSecond ? Stars::SecondOn : Stars::FirstOn;
      (toSecond ? stars0_ : stars1_)->setVisible(false);
      (toSecond ? stars1_ : stars0_)->setAlpha(1);
      break;
    }
  }
  timeStars_ = 0;
}

void Blue::crossFade() {
  const double a = static_cast<double>(timeStars_) / TIME_STARSSWAP;
  if (stateStars_ == Stars::ToSecond) {
    stars0_->setAlpha(1 - a);
    stars1_->setAlpha(a);
  } else if (stateStars_ == Stars::ToFirst) {
    stars0_->setAlpha(a);
    stars1_->setAlpha(1 - a);
  }
}

}  // namespace tavrin::game::themes

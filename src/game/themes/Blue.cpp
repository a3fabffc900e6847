#include "game/themes/Blue.h"

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;

Blue::Blue(core::SoundMan& sndMan) : Theme(core::assets::theme::BLUE, sndMan) {
  addBack();
  _stars0 = addScenery(scenery::STARS0, Fit::Stretched);
  placeTopLeft(*_stars0);
  _stars1 = addScenery(scenery::STARS1, Fit::Stretched);
  placeTopLeft(*_stars1);
  _stars1->setVisible(false);
  _cloud = addScenery(scenery::CLOUD, Fit::Uniform);
  _cloud->setX(_cloud->width() / 2);
  _cloud->setY(Config::CENTERY);
}

int Blue::update(const core::Param& p) {
  _cloud->setX(_cloud->x() - CLOUD_SPEED * p._rtick);
  if (_cloud->x() < -_cloud->width()) _cloud->setX(_cloud->width() + Config::WIDTH);
  _timeStars += p._tick;
  nextPhase();
  crossFade();
  return 1;
}

void Blue::nextPhase() {
  switch (_stateStars) {
    case Stars::FirstOn:
    case Stars::SecondOn: {
      if (_timeStars < TIME_STARSON) return;
      const bool fromFirst = _stateStars == Stars::FirstOn;
      _stateStars = fromFirst ? Stars::ToSecond : Stars::ToFirst;
      (fromFirst ? _stars1 : _stars0)->setVisible(true);
      break;
    }
    case Stars::ToSecond:
    case Stars::ToFirst: {
      if (_timeStars < TIME_STARSSWAP) return;
      const bool toSecond = _stateStars == Stars::ToSecond;
      _stateStars = toSecond ? Stars::SecondOn : Stars::FirstOn;
      (toSecond ? _stars0 : _stars1)->setVisible(false);
      (toSecond ? _stars1 : _stars0)->setAlpha(1);
      break;
    }
  }
  _timeStars = 0;
}

void Blue::crossFade() {
  const double a = static_cast<double>(_timeStars) / TIME_STARSSWAP;
  if (_stateStars == Stars::ToSecond) {
    _stars0->setAlpha(1 - a);
    _stars1->setAlpha(a);
  } else if (_stateStars == Stars::ToFirst) {
    _stars0->setAlpha(a);
    _stars1->setAlpha(1 - a);
  }
}

}  // namespace tavrin::game::themes

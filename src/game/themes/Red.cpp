#include "game/themes/Red.h"

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;

Red::Red(core::SoundMan& sndMan) : Theme(core::assets::theme::RED, sndMan) {
  addBack();
  _boat0 = addScenery(scenery::BOAT0, Fit::Stretched);
  _boat1 = addScenery(scenery::BOAT1, Fit::Stretched);
  for (const auto& boat : {_boat0, _boat1}) {
    boat->setX(_boat0->width() / 2);
    boat->setY(Config::CENTERY + Config::CENTERY * 0.5);
  }
  show(Pose::First);
}

int Red::update(const core::Param& p) {
  const double x = _boat1->x() + BOAT_SPEED * p._rtick;
  _boat1->setX(x);
  _boat0->setX(x);
  if (_boat0->x() > _boat0->width() + Config::WIDTH) {
    _boat1->setX(-_boat0->width());
    _boat0->setX(-_boat0->width());
  }
  _timeWave += p._tick;
  if (_timeWave >= TIME_WAVE) {
    _timeWave = 0;
    show(_stateWave == Pose::First ? Pose::Second : Pose::First);
  }
  return 1;
}

void Red::show(Pose pose) {
  _stateWave = pose;
  _boat0->setVisible(pose == Pose::First);
  _boat1->setVisible(pose == Pose::Second);
}

}  // namespace tavrin::game::themes

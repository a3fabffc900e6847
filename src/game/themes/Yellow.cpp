#include "game/themes/Yellow.h"

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;

Yellow::Yellow(core::SoundMan& sndMan) : Theme(core::assets::theme::YELLOW, sndMan) {
  addBack();
  _sand = addAnimation(scenery::SAND, scenery::SAND_FRAMES, Fit::Stretched);
  _sand->setX(-_sand->width());
  _sand->setY(Config::CENTERY);
}

int Yellow::update(const core::Param& p) {
  _sand->setX(_sand->x() + SAND_SPEED * p._rtick);
  if (_sand->x() > _sand->width() + Config::WIDTH) {
    _sand->next();
    _sand->setX(-_sand->width());
  }
  return 1;
}

}  // namespace tavrin::game::themes

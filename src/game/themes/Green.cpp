#include "game/themes/Green.h"

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;

Green::Green(core::SoundMan& sndMan) : Theme(core::assets::theme::GREEN, sndMan) {
  addBack();
  _cloud0 = addScenery(scenery::CLOUD0, Fit::Stretched);
  _cloud0->setX(Config::CENTERX);
  _cloud0->setY(_cloud0->height() / 2);
  _cloud1 = addScenery(scenery::CLOUD1, Fit::Stretched);
  _cloud1->setX(_cloud1->width() + Config::WIDTH);
  _cloud1->setY(_cloud1->height() / 2 + Config::HEIGHT / 10.0);
  _treeLeft = addScenery(scenery::TREE_LEFT, Fit::Stretched);
  placeTopLeft(*_treeLeft);
  _leaves = addAnimation(scenery::LEAVES, scenery::LEAVES_FRAMES, Fit::Stretched);
  placeTopLeft(*_leaves);
  _treeRight = addScenery(scenery::TREE_RIGHT, Fit::Stretched);
  _treeRight->setX(Config::WIDTH - _treeRight->width() / 2);
  _treeRight->setY(_treeRight->height() / 2);
}

int Green::update(const core::Param& p) {
  drift(*_cloud0, p);
  drift(*_cloud1, p);
  _timeLeaves += p._tick;
  if (_timeLeaves >= TIME_TREE) {
    _leaves->next();
    _timeLeaves = 0;
  }
  return 1;
}

void Green::drift(core::Some& cloud, const core::Param& p) {
  cloud.setX(cloud.x() - CLOUD_SPEED * p._rtick);
  if (cloud.x() < -cloud.width()) cloud.setX(cloud.width() + Config::WIDTH);
}

}  // namespace tavrin::game::themes

#include "game/themes/Orange.h"

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Tools.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;
using core::Tools;

Orange::Orange(core::SoundMan& sndMan) : Theme(core::assets::theme::ORANGE, sndMan) {
  addBack();
  auto tree = addScenery(scenery::TREE, Fit::Stretched);
  _treeLeaves0 = addScenery(scenery::TREE_LEAVES0, Fit::Stretched);
  _treeLeaves1 = addScenery(scenery::TREE_LEAVES1, Fit::Stretched);
  for (const auto& picture : {tree, _treeLeaves0, _treeLeaves1}) {
    picture->setX(picture->width() / 2);
    picture->setY(Config::CENTERY * 1.5);
  }
  showFoliage(Foliage::Bare);
  _leaf = addAnimation(scenery::LEAF, scenery::LEAF_FRAMES, Fit::Uniform);
  _leaf->setVisible(false);
}

int Orange::update(const core::Param& p) {
  _timeLeaves += p._tick;
  _timeLeaf += p._tick;
  if (_timeLeaves >= TIME_LEAVES) {
    showFoliage(static_cast<Foliage>(static_cast<int>(Tools::rand01() * 3)));
    _timeLeaves = 0;
  }
  if (_timeLeaf >= TIME_LEAF) {
    if (_stateLeaf == LeafPhase::Idle) {
      startLeaf();
    } else {
      flyLeaf(p);
    }
  }
  return 1;
}

void Orange::showFoliage(Foliage foliage) {
  _stateLeaves = foliage;
  _treeLeaves0->setVisible(foliage == Foliage::First);
  _treeLeaves1->setVisible(foliage == Foliage::Second);
}

void Orange::startLeaf() {
  _leaf->next();
  _leafX = -_leaf->width();
  _leaf->setX(_leafX);
  _leafY = Tools::rand01() * Config::HEIGHT;
  _leaf->setY(_leafY);
  _leafA = 0;
  _leaf->setVisible(true);
  _stateLeaf = LeafPhase::Flying;
}

void Orange::flyLeaf(const core::Param& p) {
  _leafX += p._tick * Config::SCALEX * LEAF_DRIFT;
  _leaf->setX(Tools::cos(_leafA) * LEAF_LOOP + _leafX);
  _leaf->setY(Tools::sin(_leafA) * LEAF_LOOP + _leafY);
  _leafA -= p._tick / LEAF_TURN_MS;
  _leaf->setRotation(_leaf->rotation() + p._tick * LEAF_SPIN);
  if (_leaf->x() > _leaf->width() + Config::WIDTH) {
    _leaf->setVisible(false);
    _timeLeaf = 0;
    _stateLeaf = LeafPhase::Idle;
  }
}

}  // namespace tavrin::game::themes

/*
 * Autumn scenery with two timers in update. Every TIME_LEAVES ms the tree shows one of three
 * foliage states at random. After TIME_LEAF ms idle, a leaf is launched and flown along a drifting
 * loop until it leaves on the right.
 */
#include "game/themes/Orange.h"

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Tools.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;
using core::Tools;

Orange::Orange() : Theme(core::assets::theme::ORANGE) {
  addBack();
  auto tree = addScenery(scenery::TREE, Fit::STRETCHED);
  treeLeaves0_ = addScenery(scenery::TREE_LEAVES0, Fit::STRETCHED);
  treeLeaves1_ = addScenery(scenery::TREE_LEAVES1, Fit::STRETCHED);
  // All three pictures share one place, so a foliage picture lies exactly over the bare tree.
  for (const auto& picture : {tree, treeLeaves0_, treeLeaves1_}) {
    picture->setX(picture->width() / 2);
    picture->setY(Config::CENTERY * 1.5);
  }
  showFoliage(Foliage::BARE);
  leaf_ = addAnimation(scenery::LEAF, scenery::LEAF_FRAMES, Fit::UNIFORM);
  leaf_->setVisible(false);
}

int Orange::update(const core::Param& p) {
  timeLeaves_ += p.tick();
  timeLeaf_ += p.tick();
  if (timeLeaves_ >= TIME_LEAVES) {
    // Truncates rand01() * 3 to an index into Foliage's three values, bare included.
    showFoliage(static_cast<Foliage>(static_cast<int>(Tools::rand01() * 3)));
    timeLeaves_ = 0;
  }
  if (timeLeaf_ >= TIME_LEAF) {
    // timeLeaf_ is reset only when a flight ends. During a flight it therefore stays at or above
    // TIME_LEAF, and flyLeaf runs on every update.
    if (stateLeaf_ == LeafPhase::IDLE) {
      startLeaf();
    } else {
      flyLeaf(p);
    }
  }
  return 1;
}

void Orange::showFoliage(Foliage foliage) {
  stateLeaves_ = foliage;
  treeLeaves0_->setVisible(foliage == Foliage::FIRST);
  treeLeaves1_->setVisible(foliage == Foliage::SECOND);
}

void Orange::startLeaf() {
  leaf_->next();
  leafX_ = -leaf_->width();
  leaf_->setX(leafX_);
  leafY_ = Tools::rand01() * Config::HEIGHT;
  leaf_->setY(leafY_);
  leafA_ = 0;
  leaf_->setVisible(true);
  stateLeaf_ = LeafPhase::FLYING;
}

void Orange::flyLeaf(const core::Param& p) {
  leafX_ += p.tick() * Config::SCALEX * LEAF_DRIFT;
  // At angle 0 the leaf sits LEAF_LOOP (200 pixels) to the right of the loop centre leafX_.
  leaf_->setX(Tools::cos(leafA_) * LEAF_LOOP + leafX_);
  leaf_->setY(Tools::sin(leafA_) * LEAF_LOOP + leafY_);
  leafA_ -= p.tick() / LEAF_TURN_MS;
  leaf_->setRotation(leaf_->rotation() + p.tick() * LEAF_SPIN);
  if (leaf_->x() > leaf_->width() + Config::WIDTH) {
    leaf_->setVisible(false);
    timeLeaf_ = 0;
    stateLeaf_ = LeafPhase::IDLE;
  }
}

}  // namespace tavrin::game::themes

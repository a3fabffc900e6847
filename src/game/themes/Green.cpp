/*
 * Meadow scenery. update drifts two clouds left at CLOUD_SPEED pixels per second, wrapping them
 * around, and steps the leaves animation every TIME_TREE ms. The trees never move.
 */
#include "game/themes/Green.h"

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;

Green::Green() : Theme(core::assets::theme::GREEN) {
  addBack();
  cloud0_ = addScenery(scenery::CLOUD0, Fit::STRETCHED);
  cloud0_->setX(Config::CENTERX);
  cloud0_->setY(cloud0_->height() / 2);
  cloud1_ = addScenery(scenery::CLOUD1, Fit::STRETCHED);
  // This cloud starts one width past the right edge, so it enters after the centred first cloud.
  // It also sits a tenth of the stage height lower.
  cloud1_->setX(cloud1_->width() + Config::WIDTH);
  cloud1_->setY(cloud1_->height() / 2 + Config::HEIGHT / 10.0);
  treeLeft_ = addScenery(scenery::TREE_LEFT, Fit::STRETCHED);
  placeTopLeft(*treeLeft_);
  leaves_ = addAnimation(scenery::LEAVES, scenery::LEAVES_FRAMES, Fit::STRETCHED);
  placeTopLeft(*leaves_);
  treeRight_ = addScenery(scenery::TREE_RIGHT, Fit::STRETCHED);
  treeRight_->setX(Config::WIDTH - treeRight_->width() / 2);
  treeRight_->setY(treeRight_->height() / 2);
}

int Green::update(const core::Param& p) {
  drift(*cloud0_, p);
  drift(*cloud1_, p);
  timeLeaves_ += p.tick();
  if (timeLeaves_ >= TIME_TREE) {
    leaves_->next();
    timeLeaves_ = 0;
  }
  return 1;
}

void Green::drift(core::Some& cloud, const core::Param& p) {
  cloud.setX(cloud.x() - CLOUD_SPEED * p.rtick());
  // Example: a 200-wide cloud on an 800-wide stage covers 1200 pixels per lap, which takes 240
  // seconds at 5 pixels per second.
  if (cloud.x() < -cloud.width()) cloud.setX(cloud.width() + Config::WIDTH);
}

}  // namespace tavrin::game::themes

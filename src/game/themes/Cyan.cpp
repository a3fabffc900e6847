/*
 * Undersea scenery with three clocks run by update. The wave animations step every TIMER_WAVE ms,
 * and two ray pictures cross-fade without end. Two fish take turns crossing in opposite directions
 * through a four-state cycle: swim moves the current fish, and releaseFish puts the next one on
 * stage after a wait.
 */
#include "game/themes/Cyan.h"

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Tools.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;
using core::Tools;

namespace {

// The band of the screen the fish swim in: its top and its height, stage pixels.
constexpr double FISH_TOP = 200;
constexpr double FISH_BAND = 200;

}  // namespace

Cyan::Cyan() : Theme(core::assets::theme::CYAN) {
  addBack();
  up_ = addAnimation(scenery::WAVES_UP, scenery::WAVE_FRAMES, Fit::STRETCHED);
  up_->setX(Config::CENTERX);
  up_->setY(up_->height() / 2);
  down_ = addAnimation(scenery::WAVES_DOWN, scenery::WAVE_FRAMES, Fit::STRETCHED);
  down_->setX(Config::CENTERX);
  down_->setY(Config::HEIGHT - down_->height() / 2);
  fish_[0] = addScenery(scenery::FISH0, Fit::STRETCHED);
  fish_[1] = addScenery(scenery::FISH1, Fit::STRETCHED);
  for (const auto& fish : fish_) fish->setVisible(false);
  rays_[0] = addScenery(scenery::RAYS0, Fit::STRETCHED);
  rays_[1] = addScenery(scenery::RAYS1, Fit::STRETCHED);
  for (const auto& rays : rays_) {
    rays->setX(Config::CENTERX);
    rays->setY(rays->height() / 2);
  }
  rays_[0]->setAlpha(1);
  rays_[1]->setAlpha(0);
}

int Cyan::update(const core::Param& p) {
  timeWave_ += p.tick();
  if (timeWave_ >= TIMER_WAVE) {
    up_->next();
    down_->next();
    // Resetting to 0 drops any time past 500 ms, so frames come slightly less often than every 500
    // ms.
    timeWave_ = 0;
  }
  fadeRays(p);
  moveFish(p);
  return 1;
}

void Cyan::fadeRays(const core::Param& p) {
  // alpha_ falls by rtick / RAYS_FADE per update, so with rtick in seconds one fade takes 3
  // seconds.
  alpha_ -= p.rtick() / RAYS_FADE;
  const std::size_t fading = stateRays_ == Rays::FIRST_FADES ? 0 : 1;
  auto& out = rays_[fading];
  auto& in = rays_[1 - fading];
  out->setAlpha(alpha_);
  in->setAlpha(1 - alpha_);
  // At the end, the fully faded picture becomes the incoming one and alpha_ restarts at 1.
  if (out->alpha() <= 0) {
    out->setAlpha(0);
    in->setAlpha(1);
    stateRays_ = fading == 0 ? Rays::SECOND_FADES : Rays::FIRST_FADES;
    alpha_ = 1;
  }
}

void Cyan::moveFish(const core::Param& p) {
  timerFish_ += p.tick();
  switch (stateFish_) {
    case Fish::SWIM_RIGHT:
      // The fish move a pixel per frame: their pace follows the frame rate.
      if (swim(*fish_[0], 1, 2, 5)) stateFish_ = Fish::WAIT_LEFT;
      // Reset on every swimming update, so the TIMER_FISH wait counts from the moment the fish
      // left.
      timerFish_ = 0;
      break;
    case Fish::SWIM_LEFT:
      if (swim(*fish_[1], -1, 10, 1)) stateFish_ = Fish::WAIT_RIGHT;
      timerFish_ = 0;
      break;
    case Fish::WAIT_RIGHT:
      // Each fish enters one width past one edge and is gone one width past the other. A stage 800
      // wide and a fish 100 wide take 1000 updates to cross.
      if (timerFish_ >= TIMER_FISH) releaseFish(*fish_[0], -fish_[0]->width(), Fish::SWIM_RIGHT);
      break;
    case Fish::WAIT_LEFT:
      if (timerFish_ >= TIMER_FISH)
        releaseFish(*fish_[1], fish_[1]->width() + Config::WIDTH, Fish::SWIM_LEFT);
      break;
  }
}

bool Cyan::swim(core::Some& fish, int step, double bob, int bobStep) {
  fish.setX(fish.x() + step);
  // The right-swimmer bobs 2 pixels up and down, and the left-swimmer 10.
  fish.setY(Tools::sin(aFish_) * bob + yFish_);
  aFish_ += bobStep;
  const bool gone = step > 0 ? fish.x() > fish.width() + Config::WIDTH : fish.x() < -fish.width();
  if (gone) fish.setVisible(false);
  return gone;
}

void Cyan::releaseFish(core::Some& fish, double x, Fish swimming) {
  fish.setX(x);
  // The base height runs from 200 to 400 as rand01 runs from 0 to 1.
  yFish_ = FISH_TOP + Tools::rand01() * FISH_BAND;
  fish.setY(yFish_);
  fish.setVisible(true);
  stateFish_ = swimming;
}

}  // namespace tavrin::game::themes

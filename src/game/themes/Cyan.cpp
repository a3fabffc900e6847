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

Cyan::Cyan(core::SoundMan& sndMan) : Theme(core::assets::theme::CYAN, sndMan) {
  addBack();
  _up = addAnimation(scenery::WAVES_UP, scenery::WAVE_FRAMES, Fit::Stretched);
  _up->setX(Config::CENTERX);
  _up->setY(_up->height() / 2);
  _down = addAnimation(scenery::WAVES_DOWN, scenery::WAVE_FRAMES, Fit::Stretched);
  _down->setX(Config::CENTERX);
  _down->setY(Config::HEIGHT - _down->height() / 2);
  _fish[0] = addScenery(scenery::FISH0, Fit::Stretched);
  _fish[1] = addScenery(scenery::FISH1, Fit::Stretched);
  for (const auto& fish : _fish) fish->setVisible(false);
  _rays[0] = addScenery(scenery::RAYS0, Fit::Stretched);
  _rays[1] = addScenery(scenery::RAYS1, Fit::Stretched);
  for (const auto& rays : _rays) {
    rays->setX(Config::CENTERX);
    rays->setY(rays->height() / 2);
  }
  _rays[0]->setAlpha(1);
  _rays[1]->setAlpha(0);
}

int Cyan::update(const core::Param& p) {
  _timeWave += p._tick;
  if (_timeWave >= TIMER_WAVE) {
    _up->next();
    _down->next();
    _timeWave = 0;
  }
  fadeRays(p);
  moveFish(p);
  return 1;
}

void Cyan::fadeRays(const core::Param& p) {
  _alpha -= p._rtick / RAYS_FADE;
  const std::size_t fading = _stateRays == Rays::FirstFades ? 0 : 1;
  auto& out = _rays[fading];
  auto& in = _rays[1 - fading];
  out->setAlpha(_alpha);
  in->setAlpha(1 - _alpha);
  if (out->alpha() <= 0) {
    out->setAlpha(0);
    in->setAlpha(1);
    _stateRays = fading == 0 ? Rays::SecondFades : Rays::FirstFades;
    _alpha = 1;
  }
}

void Cyan::moveFish(const core::Param& p) {
  _timerFish += p._tick;
  switch (_stateFish) {
    case Fish::SwimRight:
      // The fish move a pixel per frame: their pace follows the frame rate.
      if (swim(*_fish[0], 1, 2, 5)) _stateFish = Fish::WaitLeft;
      _timerFish = 0;
      break;
    case Fish::SwimLeft:
      if (swim(*_fish[1], -1, 10, 1)) _stateFish = Fish::WaitRight;
      _timerFish = 0;
      break;
    case Fish::WaitRight:
      if (_timerFish >= TIMER_FISH) releaseFish(*_fish[0], -_fish[0]->width(), Fish::SwimRight);
      break;
    case Fish::WaitLeft:
      if (_timerFish >= TIMER_FISH)
        releaseFish(*_fish[1], _fish[1]->width() + Config::WIDTH, Fish::SwimLeft);
      break;
  }
}

bool Cyan::swim(core::Some& fish, int step, double bob, int bobStep) {
  fish.setX(fish.x() + step);
  fish.setY(Tools::sin(_aFish) * bob + _yFish);
  _aFish += bobStep;
  const bool gone = step > 0 ? fish.x() > fish.width() + Config::WIDTH : fish.x() < -fish.width();
  if (gone) fish.setVisible(false);
  return gone;
}

void Cyan::releaseFish(core::Some& fish, double x, Fish swimming) {
  fish.setX(x);
  _yFish = FISH_TOP + Tools::rand01() * FISH_BAND;
  fish.setY(_yFish);
  fish.setVisible(true);
  _stateFish = swimming;
}

}  // namespace tavrin::game::themes

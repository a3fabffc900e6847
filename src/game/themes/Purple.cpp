#include "game/themes/Purple.h"

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Tools.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;
using core::Tools;

Purple::Purple(core::SoundMan& sndMan) : Theme(core::assets::theme::PURPLE, sndMan) {
  auto top = addScenery(scenery::TOP, Fit::Stretched);
  placeTopLeft(*top);
  _galaxy = addScenery(scenery::GALAXY, Fit::Uniform);
  _galaxy->setX(Config::WIDTH * 0.2);
  _galaxy->setY(Config::HEIGHT * 0.12);
  _star = addScenery(scenery::STAR, Fit::Uniform);
  _star->setVisible(false);
  _starX = _galaxy->width();
  _starY = top->height();
  _meteor = addScenery(scenery::METEOR, Fit::Uniform);
  _meteor->setVisible(false);
  auto bottom = addScenery(scenery::BOTTOM, Fit::Stretched);
  bottom->setX(bottom->width() / 2);
  bottom->setY(Config::HEIGHT - bottom->height() / 2);
}

int Purple::update(const core::Param& p) {
  _galaxy->setRotation(_galaxy->rotation() - GALAXY_TURN * p._rtick);
  _timerStar += p._tick;
  if (_timerStar >= TIMER_STAR) startStar();
  fadeStar(p);
  _timerMeteor += p._tick;
  if (_timerMeteor >= TIMER_METEOR) startMeteor();
  flyMeteor(p);
  return 1;
}

void Purple::startStar() {
  const double w = _star->width();
  _star->setX(_starX + Tools::rand01() * (Config::WIDTH - _starX));
  _star->setY(w + Tools::rand01() * (_starY - w));
  _star->setAlpha(0);
  _star->setVisible(true);
  _stateStar = StarPhase::FadingIn;
  _timerStar = 0;
}

void Purple::fadeStar(const core::Param& p) {
  if (_stateStar == StarPhase::Idle) return;
  if (_stateStar == StarPhase::FadingIn) {
    if (_star->alpha() >= 1) {
      _star->setAlpha(1);
      _stateStar = StarPhase::FadingOut;
    } else {
      _star->setAlpha(_star->alpha() + STAR_FADE * p._rtick);
    }
  } else if (_star->alpha() > 0) {
    _star->setAlpha(_star->alpha() - STAR_FADE * p._rtick);
  } else {
    _star->setVisible(false);
    _stateStar = StarPhase::Idle;
  }
  _star->setRotation(_star->rotation() - STAR_TURN * p._rtick);
}

void Purple::startMeteor() {
  _meteor->setX(Config::WIDTH + 2 * Tools::rand01() * _meteor->width());
  _meteor->setY(-_meteor->height());
  _meteor->setRotation(METEOR_ROTATION);
  _meteor->setVisible(true);
  _stateMeteor = MeteorPhase::Flying;
  _timerMeteor = 0;
}

void Purple::flyMeteor(const core::Param& p) {
  if (_stateMeteor != MeteorPhase::Flying) return;
  _meteor->setX(_meteor->x() - Tools::cos(METEOR_HEADING) * p._tick * METEOR_SPEED);
  _meteor->setY(_meteor->y() - Tools::sin(METEOR_HEADING) * p._tick * METEOR_SPEED);
  if (_meteor->y() > Config::HEIGHT) {
    _meteor->setVisible(false);
    _stateMeteor = MeteorPhase::Idle;
  }
}

}  // namespace tavrin::game::themes

/*
 * Space scenery between a top and a bottom picture. update turns the galaxy every frame and runs
 * two timed events: a spinning star that fades in and out, and a meteor flying down and to the
 * left. Each start resets only its own timer, so starts come every TIMER_STAR or TIMER_METEOR ms.
 */
#include "game/themes/Purple.h"

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Tools.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;
using core::Tools;

Purple::Purple() : Theme(core::assets::theme::PURPLE) {
  auto top = addScenery(scenery::TOP, Fit::STRETCHED);
  placeTopLeft(*top);
  galaxy_ = addScenery(scenery::GALAXY, Fit::UNIFORM);
  galaxy_->setX(Config::WIDTH * 0.2);
  galaxy_->setY(Config::HEIGHT * 0.12);
  star_ = addScenery(scenery::STAR, Fit::UNIFORM);
  star_->setVisible(false);
  starX_ = galaxy_->width();
  starY_ = top->height();
  meteor_ = addScenery(scenery::METEOR, Fit::UNIFORM);
  meteor_->setVisible(false);
  auto bottom = addScenery(scenery::BOTTOM, Fit::STRETCHED);
  bottom->setX(bottom->width() / 2);
  bottom->setY(Config::HEIGHT - bottom->height() / 2);
}

int Purple::update(const core::Param& p) {
  galaxy_->setRotation(galaxy_->rotation() - GALAXY_TURN * p.rtick());
  timerStar_ += p.tick();
  if (timerStar_ >= TIMER_STAR) startStar();
  fadeStar(p);
  timerMeteor_ += p.tick();
  if (timerMeteor_ >= TIMER_METEOR) startMeteor();
  flyMeteor(p);
  return 1;
}

void Purple::startStar() {
  const double w = star_->width();
  // x runs from starX_ to the stage's right edge, and y from one star width down to starY_.
  star_->setX(starX_ + Tools::rand01() * (Config::WIDTH - starX_));
  star_->setY(w + Tools::rand01() * (starY_ - w));
  star_->setAlpha(0);
  star_->setVisible(true);
  stateStar_ = StarPhase::FADING_IN;
  timerStar_ = 0;
}

void Purple::fadeStar(const core::Param& p) {
  if (stateStar_ == StarPhase::IDLE) return;
  if (stateStar_ == StarPhase::FADING_IN) {
    // Reaching full alpha switches to fading out. At 0.5 alpha per second, each half of the fade
    // takes about two seconds.
    if (star_->alpha() >= 1) {
      star_->setAlpha(1);
      stateStar_ = StarPhase::FADING_OUT;
    } else {
      star_->setAlpha(star_->alpha() + STAR_FADE * p.rtick());
    }
  } else if (star_->alpha() > 0) {
    star_->setAlpha(star_->alpha() - STAR_FADE * p.rtick());
  } else {
    star_->setVisible(false);
    stateStar_ = StarPhase::IDLE;
  }
  star_->setRotation(star_->rotation() - STAR_TURN * p.rtick());
}

void Purple::startMeteor() {
  // The meteor starts above the top edge and up to two widths past the right edge, so it flies in
  // from off-screen.
  meteor_->setX(Config::WIDTH + 2 * Tools::rand01() * meteor_->width());
  meteor_->setY(-meteor_->height());
  meteor_->setRotation(METEOR_ROTATION);
  meteor_->setVisible(true);
  stateMeteor_ = MeteorPhase::FLYING;
  timerMeteor_ = 0;
}

void Purple::flyMeteor(const core::Param& p) {
  if (stateMeteor_ != MeteorPhase::FLYING) return;
  // At -30 degrees, cos is about 0.87 and sin is -0.5. Per 16 ms tick, x falls by about 2.8 pixels
  // and y rises by about 1.6.
  meteor_->setX(meteor_->x() - Tools::cos(METEOR_HEADING) * p.tick() * METEOR_SPEED);
  meteor_->setY(meteor_->y() - Tools::sin(METEOR_HEADING) * p.tick() * METEOR_SPEED);
  if (meteor_->y() > Config::HEIGHT) {
    meteor_->setVisible(false);
    stateMeteor_ = MeteorPhase::IDLE;
  }
}

}  // namespace tavrin::game::themes

/*
 * Shows a sand animation that starts just off the left edge and drifts right on each update; once
 * it leaves the right side it jumps back to the left showing its next frame.
 */
#include "game/themes/Yellow.h"

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;

Yellow::Yellow() : Theme(core::assets::theme::YELLOW) {
  addBack();
  sand_ = addAnimation(scenery::SAND, scenery::SAND_FRAMES, Fit::STRETCHED);
  sand_->setX(-sand_->width());
  sand_->setY(Config::CENTERY);
}

int Yellow::update(const core::Param& p) {
  sand_->setX(sand_->x() + SAND_SPEED * p.rtick());
  if (sand_->x() > sand_->width() + Config::WIDTH) {
    sand_->next();
    sand_->setX(-sand_->width());
  }
  return 1;
}

}  // namespace tavrin::game::themes

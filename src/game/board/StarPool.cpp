/*
 * Runs the flying stars. launch reuses a star from the spare list, or makes one when the list is
 * empty, and adds it to the layer. update flies each star one frame, and once a star arrives it
 * takes the star off the layer and back to the spares.
 */
#include "game/board/StarPool.h"

#include "core/AssetNames.h"

namespace tavrin::game {

StarPool::StarPool(std::shared_ptr<core::TileMan> tm, fl::DisplayObjectContainer& layer)
    : tm_(std::move(tm)), layer_(layer) {}

void StarPool::launch(double x, double y, double tx, double ty) {
  std::shared_ptr<Star> star;
  if (starsOff_.empty()) {
    star = std::make_shared<Star>(tm_, core::assets::board::STAR, x, y, tx, ty);
  } else {
    star = std::move(starsOff_.back());
    starsOff_.pop_back();
    star->reset(x, y, tx, ty);
  }
  layer_.addChild(star);
  stars_.push_back(std::move(star));
}

void StarPool::update(const core::Param& p) {
  for (auto it = stars_.begin(); it != stars_.end();) {
    if ((*it)->fly(p)) {
      layer_.removeChild(*it);
      starsOff_.push_back(std::move(*it));
      it = stars_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tavrin::game

#include "game/board/BlowPool.h"

#include "core/AssetNames.h"

namespace tavrin::game {

BlowPool::BlowPool(std::shared_ptr<core::TileMan> tm, fl::DisplayObjectContainer& layer)
    : tm_(std::move(tm)), layer_(layer) {}

void BlowPool::blow(double x, double y) {
  std::shared_ptr<core::SomeAnim> blow;
  if (blowsOff_.empty()) {
    blow = std::make_shared<core::SomeAnim>(tm_, core::assets::board::BLOW, FRAMES);
  } else {
    // Pooled when it wrapped, so it shows its first frame again.
    blow = std::move(blowsOff_.back());
    blowsOff_.pop_back();
  }
  blow->setX(x);
  blow->setY(y);
  layer_.addChild(blow);
  blows_.push_back(std::move(blow));
}

void BlowPool::update(int tick) {
  if (blows_.empty()) return;
  timeBlow_ += tick;
  if (timeBlow_ < TIME_BLOW) return;
  for (auto it = blows_.begin(); it != blows_.end();) {
    if ((*it)->next()) {
      layer_.removeChild(*it);
      blowsOff_.push_back(std::move(*it));
      it = blows_.erase(it);
    } else {
      ++it;
    }
  }
  // A long frame does not make the next step come sooner.
  timeBlow_ = 0;
}

}  // namespace tavrin::game

#include "game/board/StarPool.h"

#include "core/AssetNames.h"

namespace tavrin::game {

StarPool::StarPool(std::shared_ptr<core::TileMan> tm, fl::DisplayObjectContainer& layer)
    : _tm(std::move(tm)), _layer(layer) {}

void StarPool::launch(double x, double y, double tx, double ty) {
  std::shared_ptr<Star> star;
  if (_starsOff.empty()) {
    star = std::make_shared<Star>(_tm, core::assets::board::STAR, x, y, tx, ty);
  } else {
    star = std::move(_starsOff.back());
    _starsOff.pop_back();
    star->reset(x, y, tx, ty);
  }
  _layer.addChild(star);
  _stars.push_back(std::move(star));
}

void StarPool::update(const core::Param& p) {
  for (auto it = _stars.begin(); it != _stars.end();) {
    if ((*it)->fly(p)) {
      _layer.removeChild(*it);
      _starsOff.push_back(std::move(*it));
      it = _stars.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace tavrin::game

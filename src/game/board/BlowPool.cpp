#include "game/board/BlowPool.h"

#include "core/AssetNames.h"

namespace tavrin::game {

BlowPool::BlowPool(std::shared_ptr<core::TileMan> tm, fl::DisplayObjectContainer& layer)
    : _tm(std::move(tm)), _layer(layer) {}

void BlowPool::blow(double x, double y) {
  std::shared_ptr<core::SomeAnim> blow;
  if (_blowsOff.empty()) {
    blow = std::make_shared<core::SomeAnim>(_tm, core::assets::board::BLOW, FRAMES);
  } else {
    // Pooled when it wrapped, so it shows its first frame again.
    blow = std::move(_blowsOff.back());
    _blowsOff.pop_back();
  }
  blow->setX(x);
  blow->setY(y);
  _layer.addChild(blow);
  _blows.push_back(std::move(blow));
}

void BlowPool::update(int tick) {
  if (_blows.empty()) return;
  _timeBlow += tick;
  if (_timeBlow < TIME_BLOW) return;
  for (auto it = _blows.begin(); it != _blows.end();) {
    if ((*it)->next()) {
      _layer.removeChild(*it);
      _blowsOff.push_back(std::move(*it));
      it = _blows.erase(it);
    } else {
      ++it;
    }
  }
  // A long frame does not make the next step come sooner.
  _timeBlow = 0;
}

}  // namespace tavrin::game

#include "core/SomeAnim.h"

namespace tavrin::core {

SomeAnim::SomeAnim(std::shared_ptr<TileMan> tm, const std::string& name, int count)
    : Some(std::move(tm)) {
  for (int i = 0; i < count; ++i) {
    if (auto tile = _tm ? _tm->get(name + std::to_string(i)) : nullptr)
      _bmps.push_back(centredBitmap(tile));
  }
  _count = count;
  if (!_bmps.empty()) addChild(_bmps.front());
}

void SomeAnim::showFrame(int f) {
  if (_curFrame < frameCount()) removeChild(_bmps[_curFrame]);
  _curFrame = f;
  if (_curFrame < frameCount()) addChild(_bmps[_curFrame]);
}

void SomeAnim::goto_(int f) {
  if (f < 0 || f >= frameCount()) return;
  showFrame(f);
}

bool SomeAnim::next() {
  if (frameCount() == 0) return true;
  const bool wrapped = _curFrame + 1 >= frameCount();
  showFrame(wrapped ? 0 : _curFrame + 1);
  return wrapped;
}

bool SomeAnim::prev() {
  if (frameCount() == 0) return true;
  const bool wrapped = _curFrame - 1 < 0;
  showFrame(wrapped ? frameCount() - 1 : _curFrame - 1);
  return wrapped;
}

}  // namespace tavrin::core

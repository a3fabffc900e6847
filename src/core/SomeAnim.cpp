/*
 * Steps through a row of frame bitmaps made once at construction, keeping just the current one a
 * child; next and prev wrap round at the ends and report it.
 */
#include "core/SomeAnim.h"

namespace tavrin::core {

SomeAnim::SomeAnim(std::shared_ptr<TileMan> tm, const std::string& name, int count)
    : Some(std::move(tm)) {
  for (int i = 0; i < count; ++i) {
    // A missing tile is skipped, so the indexes close up: with count 3 and no name1, frame 0 is
    // name0 and frame 1 is name2.
    if (auto tile = tm_ ? tm_->get(name + std::to_string(i)) : nullptr)
      bmps_.push_back(centredBitmap(tile));
  }
  count_ = count;
  if (!bmps_.empty()) addChild(bmps_.front());
}

void SomeAnim::showFrame(int f) {
  // The guard keeps an animation without frames from indexing bmps_.
  if (curFrame_ < frameCount()) removeChild(bmps_[curFrame_]);
  curFrame_ = f;
  if (curFrame_ < frameCount()) addChild(bmps_[curFrame_]);
}

void SomeAnim::goto_(int f) {
  if (f < 0 || f >= frameCount()) return;
  showFrame(f);
}

bool SomeAnim::next() {
  if (frameCount() == 0) return true;
  const bool wrapped = curFrame_ + 1 >= frameCount();
  showFrame(wrapped ? 0 : curFrame_ + 1);
  return wrapped;
}

bool SomeAnim::prev() {
  if (frameCount() == 0) return true;
  const bool wrapped = curFrame_ - 1 < 0;
  showFrame(wrapped ? frameCount() - 1 : curFrame_ - 1);
  return wrapped;
}

}  // namespace tavrin::core

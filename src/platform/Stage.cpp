/*
 * The stage lets a handler refuse a display state, marks the picture changed on each new size, and
 * takes the hits that land on no child.
 */
#include "platform/Stage.h"

namespace fl {

void Stage::setDisplayState(StageDisplayState state) {
  // With no handler the change counts as done; a refused state falls back to Normal.
  const bool done = displayStateHandler_ ? displayStateHandler_(state) : true;
  displayState_ = done ? state : StageDisplayState::Normal;
}

void Stage::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  PictureChanges::note();
}

DisplayObject::HitResult Stage::hitTest(Point stagePoint) {
  const HitResult result = DisplayObjectContainer::hitTest(stagePoint);
  return result.target != nullptr ? result : HitResult{true, this};
}

}  // namespace fl

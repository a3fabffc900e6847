/*
 * Stage behaviour beyond plain fields: asking the window for a display state, resizing, keyboard
 * focus, and the fallback hit target.
 */
#include "platform/display/Stage.h"

namespace fl {

void Stage::setDisplayState(StageDisplayState state) {
  // With no handler set, every requested state is taken as granted.
  const bool done = displayStateHandler_ ? displayStateHandler_(state) : true;
  displayState_ = done ? state : StageDisplayState::NORMAL;
}

void Stage::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  PictureChanges::note();
}

std::shared_ptr<DisplayObject> Stage::focus() const {
  auto object = focus_.lock();
  return object && object->stage() == this ? object : nullptr;
}

void Stage::setFocus(const std::shared_ptr<DisplayObject>& object) {
  if (focus() == object) return;
  focus_ = object;
  PictureChanges::note();  // the caret moves
}

DisplayObject::HitResult Stage::hitTest(Point stagePoint) {
  const HitResult result = DisplayObjectContainer::hitTest(stagePoint);
  // A point that hits no child hits the stage itself, so a stage hit test always returns a target.
  return result.target != nullptr ? result : HitResult{true, this};
}

}  // namespace fl

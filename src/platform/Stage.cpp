#include "platform/Stage.h"

namespace fl {

void Stage::setDisplayState(StageDisplayState state) {
  const bool done = displayStateHandler_ ? displayStateHandler_(state) : true;
  displayState_ = done ? state : StageDisplayState::Normal;
}

DisplayObject::HitResult Stage::hitTest(Point stagePoint) {
  const HitResult result = DisplayObjectContainer::hitTest(stagePoint);
  return result.target != nullptr ? result : HitResult{true, this};
}

}  // namespace fl

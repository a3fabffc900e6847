/*
 * Maps each window event to a stage point, records it as the mouse position, hit-tests it and
 * sends display-list events. The hovered and pressed objects are held weakly, so removed objects
 * are not kept alive. wantsHandCursor() reads the hover state that handle() leaves.
 */
#include "platform/input/PointerInput.h"

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageView.h"
#include "platform/input/MouseEvent.h"

namespace fl {
namespace {

constexpr int kWheelDeltaPerNotch = 3;

}  // namespace

std::shared_ptr<DisplayObject> PointerInput::targetAt(Point stagePoint, const StageView& view) {
  // A point in the view's bars hits nothing.
  if (!view.covers(stagePoint)) return nullptr;
  DisplayObject* target = stage_.hitTest(stagePoint).target;
  return target == nullptr ? nullptr
                           : std::static_pointer_cast<DisplayObject>(target->shared_from_this());
}

void PointerInput::dispatch(const std::shared_ptr<DisplayObject>& target, const std::string& type,
                            int delta) {
  if (!target) return;
  MouseEvent event(type, stage_.mouseX(), stage_.mouseY(), delta);
  target->dispatchEvent(event);
}

void PointerInput::trackHover(const std::shared_ptr<DisplayObject>& target) {
  auto previous = hovered_.lock();
  // Only a change of object sends out and over; moving onto nothing sends only the out, since
  // dispatch ignores a null target.
  if (previous == target) return;
  hovered_ = target;
  // An object already taken off the stage gets no mouseOut.
  if (previous && previous->stage() != nullptr) dispatch(previous, MouseEvent::MOUSE_OUT);
  dispatch(target, MouseEvent::MOUSE_OVER);
}

void PointerInput::handle(const InputEvent& event, const StageView& view) {
  const Point stagePoint = view.toStage({event.x, event.y});
  stage_.setMousePosition(stagePoint.x, stagePoint.y);
  const auto target = targetAt(stagePoint, view);
  switch (event.kind) {
    case InputEvent::Kind::MOUSE_MOVE:
      trackHover(target);
      dispatch(target, MouseEvent::MOUSE_MOVE);
      break;
    case InputEvent::Kind::MOUSE_DOWN:
      trackHover(target);
      pressed_ = target;
      // A press on nothing, or on an object that takes no focus, clears the focus.
      stage_.setFocus(target && target->takesFocus() ? target : nullptr);
      dispatch(target, MouseEvent::MOUSE_DOWN);
      break;
    case InputEvent::Kind::MOUSE_UP: {
      const auto pressed = pressed_.lock();
      pressed_.reset();
      dispatch(target, MouseEvent::MOUSE_UP);
      // A click needs the press and the release on the same object; a release with no recorded
      // press sends none.
      if (pressed && pressed == target) dispatch(target, MouseEvent::CLICK);
      break;
    }
    case InputEvent::Kind::MOUSE_WHEEL:
      dispatch(target, MouseEvent::MOUSE_WHEEL, event.value * kWheelDeltaPerNotch);
      break;
    default:
      break;
  }
}

bool PointerInput::wantsHandCursor() const {
  // Walks up from the hovered object; the nearest Sprite in button mode decides, and only while it
  // is on the stage.
  for (auto node = hovered_.lock(); node;) {
    if (auto* sprite = dynamic_cast<const Sprite*>(node.get());
        sprite != nullptr && sprite->buttonMode()) {
      return node->stage() != nullptr;
    }
    auto* parent = node->parent();
    node = parent == nullptr ? nullptr
                             : std::static_pointer_cast<DisplayObject>(parent->shared_from_this());
  }
  return false;
}

}  // namespace fl

#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "platform/input/InputEvent.h"

namespace fl {

class DisplayObject;
class Stage;
class StageView;

// Turns pointer input into display-list events: hit testing, over/out tracking, and "click"
// when a press and its release hit the same object. Window points reach the stage through the
// view it is shown in; a point in the view's bars hits nothing.
class PointerInput {
 public:
  explicit PointerInput(Stage& stage) : stage_(stage) {}

  void handle(const InputEvent& event, const StageView& view);
  // Whether the object under the pointer asks for the hand cursor.
  bool wantsHandCursor() const;

 private:
  std::shared_ptr<DisplayObject> targetAt(Point stagePoint, const StageView& view);
  void dispatch(const std::shared_ptr<DisplayObject>& target, const std::string& type,
                int delta = 0);
  void trackHover(const std::shared_ptr<DisplayObject>& target);

  Stage& stage_;
  std::weak_ptr<DisplayObject> hovered_;
  std::weak_ptr<DisplayObject> pressed_;
};

}  // namespace fl

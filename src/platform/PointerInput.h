#pragma once

#include <memory>

#include "platform/InputEvent.h"

namespace fl {

class DisplayObject;
class Stage;

// Turns pointer input into display-list events: hit testing, over/out tracking, and "click"
// when a press and its release hit the same object.
class PointerInput {
 public:
  explicit PointerInput(Stage& stage) : stage_(stage) {}

  void handle(const InputEvent& event);
  // Whether the object under the pointer asks for the hand cursor.
  bool wantsHandCursor() const;

 private:
  std::shared_ptr<DisplayObject> targetAt(double x, double y);
  void dispatch(const std::shared_ptr<DisplayObject>& target, const std::string& type,
                int delta = 0);
  void trackHover(const std::shared_ptr<DisplayObject>& target);

  Stage& stage_;
  std::weak_ptr<DisplayObject> hovered_;
  std::weak_ptr<DisplayObject> pressed_;
};

}  // namespace fl

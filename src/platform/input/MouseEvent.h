/*
 * A pointer event for the display list, named by one of the type strings below, carrying the
 * pointer's stage position and, for the wheel, a step count.
 */
#pragma once

#include "platform/display/Event.h"

namespace fl {

class MouseEvent : public Event {
 public:
  static inline const std::string CLICK = "click";
  static inline const std::string MOUSE_DOWN = "mouseDown";
  static inline const std::string MOUSE_UP = "mouseUp";
  static inline const std::string MOUSE_MOVE = "mouseMove";
  static inline const std::string MOUSE_OUT = "mouseOut";
  static inline const std::string MOUSE_OVER = "mouseOver";
  static inline const std::string MOUSE_WHEEL = "mouseWheel";

  // PointerInput passes the stage's mouse position and, for the wheel, the notches times three:
  // two notches away give 6.
  MouseEvent(std::string type, double stageX, double stageY, int delta = 0)
      : Event(std::move(type), true), stageX_(stageX), stageY_(stageY), delta_(delta) {}

  double stageX() const { return stageX_; }
  double stageY() const { return stageY_; }
  // Wheel steps, 3 per notch; positive away from the user.
  int delta() const { return delta_; }

 private:
  double stageX_;
  double stageY_;
  int delta_;
};

}  // namespace fl

#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace fl {

// The container that takes the pointer.
class Sprite : public DisplayObjectContainer {
 public:
  // Shows the hand cursor while the pointer is over this sprite.
  bool buttonMode() const { return buttonMode_; }
  void setButtonMode(bool v) { buttonMode_ = v; }
  bool isInteractive() const override { return true; }

 private:
  bool buttonMode_ = false;
};

}  // namespace fl

#pragma once

#include <functional>
#include <memory>

#include "platform/display/DisplayObjectContainer.h"

namespace fl {

enum class StageAlign { TOP_LEFT, CENTER };
enum class StageScaleMode { NO_SCALE, SHOW_ALL };
enum class StageDisplayState { NORMAL, FULL_SCREEN, FULL_SCREEN_INTERACTIVE };

// The root of the display list. Its size is the one its content is laid out for: the window's
// when it opens, the screen's once full screen is asked for. A window of another size shows the
// whole stage scaled to fit (see StageView).
class Stage : public DisplayObjectContainer {
 public:
  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps) { frameRate_ = fps; }
  StageAlign align() const { return align_; }
  void setAlign(StageAlign a) { align_ = a; }
  StageScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(StageScaleMode m) { scaleMode_ = m; }
  StageDisplayState displayState() const { return displayState_; }
  // Asks the window to change; the state stays Normal when full screen cannot be had.
  void setDisplayState(StageDisplayState state);

  // The pointer's last position on the stage.
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }

  // The object that receives the keyboard, or null: the keys then go to the stage. An object
  // that has left the stage loses the focus.
  std::shared_ptr<DisplayObject> focus() const;
  void setFocus(const std::shared_ptr<DisplayObject>& object);

  bool isInteractive() const override { return true; }
  HitResult hitTest(Point stagePoint) override;

  // Called by the runtime.
  void setSize(int width, int height);
  void setMousePosition(double x, double y) { mouseX_ = x, mouseY_ = y; }
  void setDisplayStateHandler(std::function<bool(StageDisplayState)> handler) {
    displayStateHandler_ = std::move(handler);
  }

 private:
  int width_ = 0;
  int height_ = 0;
  double frameRate_ = 30;
  StageAlign align_ = StageAlign::TOP_LEFT;
  StageScaleMode scaleMode_ = StageScaleMode::NO_SCALE;
  StageDisplayState displayState_ = StageDisplayState::NORMAL;
  double mouseX_ = 0;
  double mouseY_ = 0;
  std::weak_ptr<DisplayObject> focus_;
  std::function<bool(StageDisplayState)> displayStateHandler_;
};

}  // namespace fl

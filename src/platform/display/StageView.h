#pragma once

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace fl {

// Where the stage shows in a window whose size differs from the stage's (a window manager that
// keeps it out of full screen, a resize): scaled by one factor to fit whole, centred, with bars
// on the sides left over. In a window of the stage's own size it is the identity.
class StageView {
 public:
  // A size still unknown (zero) shows the stage unscaled.
  StageView(int stageWidth, int stageHeight, int windowWidth, int windowHeight);

  // Stage coordinates to window pixels.
  const Matrix& toWindow() const { return toWindow_; }
  Point toStage(Point windowPoint) const;
  // Whether a stage point is on the stage, not in a bar.
  bool covers(Point stagePoint) const;
  // Whether part of the window lies outside the stage.
  bool hasBars() const { return hasBars_; }
  // The stage's own rectangle, in stage coordinates.
  Rectangle stageRect() const { return stageRect_; }

 private:
  Matrix toWindow_;
  Rectangle stageRect_;
  bool hasBars_ = false;
};

}  // namespace fl

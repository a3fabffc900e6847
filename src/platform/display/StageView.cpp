/*
 * Computes the single-factor scale and the whole-pixel offset that fit the stage centred in the
 * window, and maps window points back to the stage.
 */
#include "platform/display/StageView.h"

#include <algorithm>
#include <cmath>

namespace fl {

StageView::StageView(int stageWidth, int stageHeight, int windowWidth, int windowHeight)
    : stageRect_{0, 0, double(stageWidth), double(stageHeight)} {
  // toWindow_ keeps its default value, and the empty stageRect_ makes covers accept every point.
  if (stageWidth <= 0 || stageHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) {
    stageRect_ = {};
    return;
  }
  // The smaller ratio keeps the whole stage visible. For example, an 800 x 600 stage in a 1000 x
  // 600 window gets scale 1 and left 100, so it has bars.
  const double scale =
      std::min(double(windowWidth) / stageWidth, double(windowHeight) / stageHeight);
  // Whole pixels, so that a picture drawn unscaled at scale 1 stays on the pixel grid.
  const double left = std::floor((windowWidth - scale * stageWidth) / 2);
  const double top = std::floor((windowHeight - scale * stageHeight) / 2);
  toWindow_ = {scale, 0, 0, scale, left, top};
  hasBars_ = scale * stageWidth < windowWidth || scale * stageHeight < windowHeight;
}

Point StageView::toStage(Point windowPoint) const {
  return toWindow_.inverted().apply(windowPoint);
}

bool StageView::covers(Point stagePoint) const {
  return stageRect_.isEmpty() || stageRect_.contains(stagePoint.x, stagePoint.y);
}

}  // namespace fl

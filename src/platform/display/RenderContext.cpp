/*
 * Gathers the frame's draw commands while the display list is walked, keeping a stack of
 * window-pixel clips that nested masks narrow.
 */
#include "platform/display/RenderContext.h"

#include <cmath>

namespace fl {

RenderContext::RenderContext(const StageView& view) : stageToWindow_(view.toWindow()) {
  // What lies beyond the stage (scenery reaching past the screen's edges) stays out of the bars.
  if (view.hasBars()) pushClip(view.stageRect());
}

void RenderContext::pushClip(const Rectangle& stageRect) {
  const Rectangle r = stageToWindow_.transformBounds(stageRect);
  // The clip is widened outward to whole pixels: a span from 10.3 to 20.6 becomes 10 with a width
  // of 11.
  const double left = std::floor(r.x), top = std::floor(r.y);
  const Rectangle whole{left, top, std::ceil(r.right()) - left, std::ceil(r.bottom()) - top};
  // Each clip is intersected with the one below it, so the top of the stack holds the area common
  // to all entered masks.
  clips_.push_back(clips_.empty() ? whole : clips_.back().intersection(whole));
}

void RenderContext::popClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void RenderContext::drawBitmap(const std::shared_ptr<BitmapData>& data, const Matrix& world,
                               double alpha, bool smooth, bool snap, bool steady) {
  // An empty clip, or an alpha that rounds to zero (below about 0.002), adds no command.
  if (!clips_.empty() && clips_.back().isEmpty()) return;
  const auto alphaByte = static_cast<unsigned char>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (alphaByte == 0) return;
  std::optional<Rectangle> clip;
  if (!clips_.empty()) clip = clips_.back();
  (backstage_ ? backstageCommands_ : commands_)
      .push_back(DrawCommand::make(data, world, alphaByte, smooth, snap, steady, clip));
}

}  // namespace fl

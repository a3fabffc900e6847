#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/DrawCommand.h"
#include "platform/display/Rectangle.h"
#include "platform/render/DrawTarget.h"

namespace fl {

// Draws a frame where it differs from the last one drawn: only the regions that changed, each
// cleared to the background and drawn again from the frame's commands. The whole window instead
// for the first frame, after anything that loses the window's picture, and on a renderer that
// keeps no picture from one frame to the next (the accelerated ones).
class RegionRenderer {
 public:
  // The next frame is drawn whole.
  void redrawWhole() { whole_ = true; }
  // Off: every frame is drawn whole (to compare the two ways).
  void setRegionDrawing(bool on) { regionDrawing_ = on; }

  // Returns the regions drawn, in window pixels; empty when the frame looks like the last. The
  // `backstage` pictures are not drawn: their copies are made ahead.
  std::vector<Rectangle> draw(const DrawTarget& target, std::uint32_t backgroundRGB,
                              std::vector<DrawCommand> frame,
                              const std::vector<DrawCommand>& backstage = {});

 private:
  std::vector<Rectangle> regionsToDraw(bool keepsPicture, const Rectangle& window,
                                       const std::vector<DrawCommand>& frame) const;
  // Whether any region grew.
  static bool growOverResampled(std::vector<Rectangle>& regions, const Rectangle& window,
                                const std::vector<DrawCommand>& frame);
  static void clear(const DrawTarget& target, const Rectangle& region, std::uint32_t rgb);

  std::vector<DrawCommand> last_;
  int width_ = 0;
  int height_ = 0;
  bool whole_ = true;
  bool regionDrawing_ = true;
};

}  // namespace fl

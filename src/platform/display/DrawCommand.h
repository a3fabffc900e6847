#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

namespace fl {

class BitmapData;

// One picture drawn in a frame, with all that decides its pixels, and the window pixels it can
// touch. Two commands that look alike draw the same pixels.
struct DrawCommand {
  // Sizes closer than this to the picture's own are drawn unscaled.
  static constexpr double SIZE_TOLERANCE = 0.01;

  // Null once the frame is drawn: what was drawn is remembered, not kept alive.
  std::shared_ptr<BitmapData> data;
  std::uint64_t picture = 0;
  std::uint64_t version = 0;
  // Picture pixels to window pixels.
  Matrix world;
  unsigned char alpha = 255;
  bool smooth = false;
  bool snap = false;
  bool steady = false;
  // Upright, unmirrored and at the picture's own size: copied pixel for pixel.
  bool atOwnSize = false;
  // In window pixels, whole ones.
  std::optional<Rectangle> clip;
  // In window pixels, whole ones, inside the clip; what the command may change.
  Rectangle bounds;
  // Where a picture copied at whole pixels lands (upright, at its own size or at a steady one),
  // in window pixels; none when it is resampled as drawn. Two such copies at the same place look
  // alike whatever fraction of a pixel their positions differ by.
  std::optional<Rectangle> copiedTo;

  static DrawCommand make(std::shared_ptr<BitmapData> data, const Matrix& world,
                          unsigned char alpha, bool smooth, bool snap, bool steady,
                          const std::optional<Rectangle>& clip);
  bool looksLike(const DrawCommand& other) const;
  // Whether the renderer scales or turns the picture while drawing it: a region that cuts such a
  // picture would make it sample other pixels than it does whole.
  bool resampled() const { return !copiedTo.has_value(); }
  std::size_t lookHash() const;
};

}  // namespace fl

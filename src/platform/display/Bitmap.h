#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace fl {

enum class PixelSnapping { NEVER, ALWAYS, AUTO };

// Shows a BitmapData (shared, never copied) with its top-left corner at the origin.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr,
                  PixelSnapping snapping = PixelSnapping::AUTO, bool smoothing = false)
      : data_(std::move(data)), snapping_(snapping), smoothing_(smoothing) {}

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> data) { change(data_, data); }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v) { change(smoothing_, v); }
  PixelSnapping pixelSnapping() const { return snapping_; }

  Rectangle localBounds() const override;

 protected:
  void renderContent(RenderContext& context, const Matrix& world, double alpha) override;

 private:
  std::shared_ptr<BitmapData> data_;
  PixelSnapping snapping_;
  bool smoothing_;
  // The drawn size of the last frame (none before the first), to tell a steady scale from a
  // passing one.
  double lastDrawWidth_ = -1, lastDrawHeight_ = -1;
};

}  // namespace fl

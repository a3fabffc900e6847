#include "platform/display/Bitmap.h"

#include "platform/display/RenderContext.h"

namespace fl {

Rectangle Bitmap::localBounds() const { return data_ ? data_->rect() : Rectangle{}; }

void Bitmap::renderContent(RenderContext& context, const Matrix& world, double alpha) {
  if (!data_ || data_->width() <= 0 || data_->height() <= 0) return;
  const double w = world.a * data_->width(), h = world.d * data_->height();
  const bool steady = w == lastDrawWidth_ && h == lastDrawHeight_;
  lastDrawWidth_ = w;
  lastDrawHeight_ = h;
  context.drawBitmap(data_, world, alpha, smoothing_, snapping_ != PixelSnapping::NEVER, steady);
}

}  // namespace fl

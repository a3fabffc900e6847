#include "platform/display/Bitmap.h"

#include "platform/display/PictureChanges.h"
#include "platform/display/RenderContext.h"

namespace fl {

Rectangle Bitmap::localBounds() const { return data_ ? data_->rect() : Rectangle{}; }

void Bitmap::renderContent(RenderContext& context, const Matrix& world, double alpha) {
  if (!data_ || data_->width() <= 0 || data_->height() <= 0) return;
  const double w = world.a * data_->width(), h = world.d * data_->height();
  // A picture's first size is taken as the one it keeps: most pictures appear at their size and
  // stay there, and resampling one frame of a picture that then steadies draws it twice.
  const bool firstDraw = lastDrawWidth_ < 0;
  const bool steady = firstDraw || (w == lastDrawWidth_ && h == lastDrawHeight_);
  lastDrawWidth_ = w;
  lastDrawHeight_ = h;
  // Resampled while its size changes; the frame after it settles draws it from its copy, even if
  // nothing else changes by then.
  if (!steady) PictureChanges::note();
  context.drawBitmap(data_, world, alpha, smoothing_, snapping_ != PixelSnapping::NEVER, steady);
}

}  // namespace fl

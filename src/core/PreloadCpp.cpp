#include "core/PreloadCpp.h"

#include "core/BackCpp.h"

namespace tavrin::core {

PreloadCpp::PreloadCpp(double sx, double sy) {
  setScaleX(sx);
  setScaleY(sy);
  _back = std::make_shared<fl::Bitmap>(BackCpp::create(1024, 600), fl::PixelSnapping::Auto, true);
  addChild(_back);
}

}  // namespace tavrin::core

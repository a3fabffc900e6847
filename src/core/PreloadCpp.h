#pragma once

#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace tavrin::core {

// The loading screen: the embedded picture stretched over the screen by sx and sy.
class PreloadCpp : public fl::Sprite {
 public:
  PreloadCpp(double sx, double sy);

 private:
  std::shared_ptr<fl::Bitmap> back_;
};

}  // namespace tavrin::core

#pragma once

#include <memory>

#include "platform/display/BitmapData.h"

namespace tavrin::core {

// The loading picture, carried inside the program as a JPEG.
class BackCpp {
 public:
  static constexpr const char* resourceName = "__ASSET__:bitmap_com_tavrin_core_BackCpp";

  // The decoded picture; a blank bitmap of the given size when it cannot be decoded.
  static std::shared_ptr<fl::BitmapData> create(int width, int height);
};

}  // namespace tavrin::core

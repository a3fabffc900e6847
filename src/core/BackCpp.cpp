#include "core/BackCpp.h"

#include <cstddef>

namespace tavrin::core {

// Written by the asset generator at build time.
extern const unsigned char kBackCppJpeg[];
extern const std::size_t kBackCppJpegSize;

std::shared_ptr<fl::BitmapData> BackCpp::create(int width, int height) {
  if (auto picture = fl::BitmapData::fromBytes(kBackCppJpeg, kBackCppJpegSize)) return picture;
  return std::make_shared<fl::BitmapData>(width, height, true, 0);
}

}  // namespace tavrin::core

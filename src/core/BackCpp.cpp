/*
 * Decodes the loading picture from the JPEG bytes built into the program, or makes a blank bitmap
 * of the given size.
 */
#include "core/BackCpp.h"

#include "core/BackCppJpeg.h"

namespace tavrin::core {

std::shared_ptr<fl::BitmapData> BackCpp::create(int width, int height) {
  if (auto picture = fl::BitmapData::fromBytes(kBackCppJpeg, kBackCppJpegSize)) return picture;
  return std::make_shared<fl::BitmapData>(width, height, true, 0);
}

}  // namespace tavrin::core

#pragma once

#include <cstddef>

#include "platform/PictureBands.h"

namespace fl {

// The loading picture: a JPEG decoded with libjpeg alone, so that showing it needs none of the
// libraries the rest of the program loads.
class FirstPicture {
 public:
  // The rows a band holds. A small band stays in the processor's cache and costs no fresh pages
  // (which, on some virtual machines, cost more than decoding them).
  static constexpr int kBandRows = 16;

  // Decodes `jpeg` into `bands` (the top byte of a pixel is not alpha); false when the bytes are
  // not a JPEG that decodes, in which case the bands handed over before the fault are all there
  // is.
  static bool decode(const unsigned char* jpeg, std::size_t size, PictureBands& bands);
};

}  // namespace fl

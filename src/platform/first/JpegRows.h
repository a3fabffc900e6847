#pragma once

#include <cstddef>
#include <string>

#include "platform/first/DecodeLimits.h"
#include "platform/first/PictureBands.h"

namespace fl {

// Decodes a JPEG with libjpeg alone, a band of rows at a time, so that showing the loading
// picture needs none of the libraries the rest of the program loads, and a large picture cut
// into pieces never has to be whole in memory.
class JpegRows {
 public:
  // The rows a band holds. A small band stays in the processor's cache and costs no fresh pages
  // (which, on some virtual machines, cost more than decoding them).
  static constexpr int kBandRows = 16;

  // Decodes `jpeg` into `bands` as opaque pixels (alpha 0xFF); false, with the reason in *why
  // when given, when the bytes are not a JPEG that decodes within `limits`. The bands handed over
  // before a fault are all there is.
  static bool read(const unsigned char* jpeg, std::size_t size, const DecodeLimits& limits,
                   PictureBands& bands, std::string* why = nullptr);
};

}  // namespace fl

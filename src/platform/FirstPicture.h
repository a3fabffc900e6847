#pragma once

#include <cstddef>
#include <cstdint>

namespace fl {

// Where a decoded picture goes, a band of rows at a time.
class PictureBands {
 public:
  virtual ~PictureBands() = default;
  // Before the first band: the picture's size.
  virtual void begin(int width, int height) = 0;
  // `rows` rows from row `top`, each `width` pixels of 0x??RRGGBB (the top byte is not alpha).
  virtual void band(int top, int rows, const std::uint32_t* pixels) = 0;
};

// The loading picture: a JPEG decoded with libjpeg alone, so that showing it needs none of the
// libraries the rest of the program loads.
class FirstPicture {
 public:
  // The rows a band holds. A small band stays in the processor's cache and costs no fresh pages
  // (which, on some virtual machines, cost more than decoding them).
  static constexpr int kBandRows = 16;

  // Decodes `jpeg` into `bands`; false when the bytes are not a JPEG that decodes, in which case
  // the bands handed over before the fault are all there is.
  static bool decode(const unsigned char* jpeg, std::size_t size, PictureBands& bands);
};

}  // namespace fl

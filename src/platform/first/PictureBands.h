#pragma once

#include <cstdint>

namespace fl {

// Where a picture goes as a decoder gives it, a band of rows at a time, so that a large picture
// never has to be whole in memory.
class PictureBands {
 public:
  virtual ~PictureBands() = default;
  // Before the first band: the picture's size.
  virtual void begin(int width, int height) = 0;
  // `rows` rows from row `top`, each `width` 32-bit pixels 0xAARRGGBB (the decoder says whether
  // the top byte is alpha).
  virtual void band(int top, int rows, const std::uint32_t* pixels) = 0;
};

}  // namespace fl

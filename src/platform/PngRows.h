#pragma once

#include <cstddef>

#include "platform/PictureBands.h"

namespace fl {

// Decodes a PNG a row at a time (bands of one row, straight alpha), so that a large picture cut
// into pieces never has to be whole in memory. Interlaced pictures, whose rows come in several
// passes, are left to a full decoder.
class PngRows {
 public:
  // False when the bytes are not a PNG decoded this way (interlaced, larger than `maxSide` a
  // side, damaged); rows handed over before a fault are all there is.
  static bool read(const unsigned char* data, std::size_t size, int maxSide, PictureBands& bands);
  // The same from an open file, read as the rows need it and never beyond `maxBytes`: the file's
  // bytes are not in memory at once either.
  static bool read(int fd, std::size_t maxBytes, int maxSide, PictureBands& bands);
};

}  // namespace fl

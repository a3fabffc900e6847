#pragma once

#include <cstddef>
#include <string>

#include "platform/first/DecodeLimits.h"
#include "platform/first/PictureBands.h"

namespace fl {

// Decodes a PNG with libpng, a row at a time (bands of one row, straight alpha), so that a large
// picture cut into pieces never has to be whole in memory; an interlaced one, whose rows come in
// several passes, comes as one band. Every read is checked: a picture that ends early is an
// error, never a loop over data that is not there. Nothing after the last row is read, so data
// that goes on inflating past the picture costs nothing.
class PngRows {
 public:
  // False, with the reason in *why when given, when the bytes are not a PNG that decodes within
  // `limits`; rows handed over before a fault are all there is.
  static bool read(const unsigned char* data, std::size_t size, const DecodeLimits& limits,
                   PictureBands& bands, std::string* why = nullptr);
  // The same from an open file, read as the rows need it and never beyond `maxBytes`: the file's
  // bytes are not in memory at once either.
  static bool read(int fd, std::size_t maxBytes, const DecodeLimits& limits, PictureBands& bands,
                   std::string* why = nullptr);
};

}  // namespace fl

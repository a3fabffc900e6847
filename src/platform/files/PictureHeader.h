#pragma once

#include <cstddef>
#include <optional>

namespace fl {

// The format and size of a picture, read from its first bytes, so that a picture too large to
// decode safely is refused before its decoder allocates anything.
struct PictureHeader {
  enum class Format { PNG, JPEG };

  Format format;
  long width;
  long height;

  // Nothing when the bytes do not start a PNG or JPEG picture with a readable size.
  static std::optional<PictureHeader> read(const unsigned char* data, std::size_t size);
};

}  // namespace fl

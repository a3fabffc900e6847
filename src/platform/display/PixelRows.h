#pragma once

#include <cstdint>

namespace fl {

// A picture's pixels (32-bit ARGB, straight alpha) row by row, as the blender reads them.
class PixelRows {
 public:
  // The stored part of a row: the pixels outside [start, start + count) are clear.
  struct Row {
    int start = 0;
    int count = 0;
    const std::uint32_t* argb = nullptr;
  };

  virtual ~PixelRows() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // `y` within the height.
  virtual Row row(int y) const = 0;

 protected:
  PixelRows() = default;
  PixelRows(const PixelRows&) = default;
  PixelRows& operator=(const PixelRows&) = default;
  PixelRows(PixelRows&&) = default;
  PixelRows& operator=(PixelRows&&) = default;
};

}  // namespace fl

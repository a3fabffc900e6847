#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/display/PixelRows.h"

struct SDL_Surface;

namespace fl {

// A picture's pixels kept row by row from the first to the last one that is not clear (all
// zero): the clear margins around the scenery's shapes, the menu's rounded pieces and the hint's
// frames take no memory.
class PackedPixels final : public PixelRows {
 public:
  // No rows yet: they are added top to bottom, as a decoder gives them.
  PackedPixels(int width, int height);
  // All the rows of `pixels` (width x height, row by row), packed in the same memory.
  static PackedPixels packed(std::vector<std::uint32_t> pixels, int width, int height);

  int width() const override { return width_; }
  int height() const override { return height_; }
  // A row not added yet is clear.
  Row row(int y) const override;
  std::uint32_t pixel(int x, int y) const;

  // The next row, `width` pixels.
  void addRow(const std::uint32_t* argb);
  bool complete() const { return int(spans_.size()) == height_; }
  // Gives back what growing reserved; once the last row is in.
  void finish();
  // Every pixel into `surface` (32-bit, the same size), the margins clear.
  void unpackInto(SDL_Surface& surface) const;

 private:
  struct Span {
    int start;
    int count;
    std::size_t offset;
  };
  // The stored part of `row`, `width_` pixels: [first, last] not clear, or count 0.
  static Span trimmed(const std::uint32_t* row, int width, std::size_t offset);

  int width_;
  int height_;
  std::vector<Span> spans_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace fl

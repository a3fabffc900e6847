#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/display/PixelRows.h"

struct SDL_Surface;

namespace fl {

// A picture's pixels kept row by row from the first to the last one that is not clear (all
// zero): the clear margins around the scenery's shapes, the menu's rounded pieces and the hint's
// frames take no memory.
class PackedPixels final : public PixelRows {
  struct FreeBuffer {
    void operator()(std::uint32_t* pixels) const { std::free(pixels); }
  };

 public:
  // Pixels in memory from malloc: a large block grows and shrinks where it is (the system remaps
  // it), where a vector would copy it into fresh memory, which costs a page fault a page.
  using Buffer = std::unique_ptr<std::uint32_t[], FreeBuffer>;
  // Uninitialised; throws std::bad_alloc when there is no memory.
  static Buffer buffer(std::size_t pixels);

  // No rows yet: they are added top to bottom, as a decoder gives them.
  PackedPixels(int width, int height);
  // All the rows of `pixels` (width x height of them, row by row), packed in the same memory.
  static PackedPixels packed(Buffer pixels, int width, int height);
  // The same, copied out of `pixels`, which stay as they are.
  static PackedPixels copied(const std::uint32_t* pixels, int width, int height);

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
  void resize(std::size_t capacity);

  int width_;
  int height_;
  std::vector<Span> spans_;
  Buffer pixels_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace fl

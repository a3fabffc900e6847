#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/PixelRows.h"
#include "platform/display/PixelStore.h"

struct SDL_Surface;

namespace fl {

// A picture's pixels kept row by row from the first to the last one that is not clear (all
// zero): the clear margins around the scenery's shapes, the menu's rounded pieces and the hint's
// frames take no memory. Pictures may share a store, and the frames of an animation there share
// the rows they have in common.
class PackedPixels final : public PixelRows {
 public:
  // No rows yet: they are added top to bottom, as a decoder gives them, into `store`.
  PackedPixels(int width, int height,
               std::shared_ptr<PixelStore> store = std::make_shared<PixelStore>());
  // All the rows of `pixels` (width x height of them, row by row), packed in the same memory.
  static PackedPixels packed(PixelStore::Buffer pixels, int width, int height);
  // The same, copied out of `pixels`, which stay as they are.
  static PackedPixels copied(const std::uint32_t* pixels, int width, int height);

  int width() const override { return width_; }
  int height() const override { return height_; }
  // A row not added yet is clear.
  Row row(int y) const override;
  std::uint32_t pixel(int x, int y) const;

  // The next row, `width` pixels.
  void addRow(const std::uint32_t* argb);
  // The same; kept once with `earlier`'s row at the same height when they are alike and share
  // the store (an animation's frames, where only a part moves).
  void addRowLike(const std::uint32_t* argb, const PackedPixels& earlier);
  bool complete() const { return int(spans_.size()) == height_; }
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
  std::shared_ptr<PixelStore> store_;
};

}  // namespace fl

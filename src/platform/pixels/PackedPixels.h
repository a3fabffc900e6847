#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pixels/PixelRows.h"
#include "platform/pixels/PixelStore.h"

struct SDL_Surface;

namespace fl {

// A picture's pixels kept row by row from the first to the last one that is not clear (all
// zero), coded (see RowCoding) where that takes less memory: the clear margins around the
// scenery's shapes, the menu's rounded pieces and the hint's frames take none, flat colour
// little. Pictures may share a store, and the frames of an animation there share the rows they
// have in common.
class PackedPixels final : public PixelRows {
 public:
  // No rows yet: they are added top to bottom, as a decoder gives them, into a store of its own
  // with room for every row uncoded, which they never outgrow (finish() gives back the rest)...
  PackedPixels(int width, int height);
  // ... or into `store`, which other pictures share.
  PackedPixels(int width, int height, std::shared_ptr<PixelStore> store);
  // All the rows of `pixels` (width x height of them, row by row), copied.
  static PackedPixels copied(const std::uint32_t* pixels, int width, int height);

  int width() const override { return width_; }
  int height() const override { return height_; }
  // A row not added yet is clear.
  Row row(int y) const override;
  std::uint32_t pixel(int x, int y) const;
  // The 32-bit words the rows take, shared ones counted each time.
  std::size_t words() const;

  // The next row, `width` pixels.
  void addRow(const std::uint32_t* argb);
  // The same; kept once with `earlier`'s row at the same height when they are alike and share
  // the store (an animation's frames, where only a part moves).
  void addRowLike(const std::uint32_t* argb, const PackedPixels& earlier);
  bool complete() const { return int(rows_.size()) == height_; }
  // Gives back the room its store kept for rows still to come.
  void finish() { store_->finish(); }
  // Every pixel into `surface` (32-bit, the same size; one of another size is left as it is), the
  // margins clear.
  void unpackInto(SDL_Surface& surface) const;

 private:
  // Where a row is kept: `words` from `offset` of the store, its pixels from x = `start`.
  struct Kept {
    int start = 0;
    int words = 0;
    bool coded = false;
    std::size_t offset = 0;
  };
  // `row`'s first and last pixels that are not clear, coded into `coding` where that saves
  // memory; `words` is 0 for a clear row.
  Kept shape(const std::uint32_t* row, std::vector<std::uint32_t>& coding) const;
  const std::uint32_t* wordsOf(const Kept& kept, const std::uint32_t* row,
                               const std::vector<std::uint32_t>& coding) const {
    return kept.coded ? coding.data() : row + kept.start;
  }

  int width_;
  int height_;
  std::vector<Kept> rows_;
  std::shared_ptr<PixelStore> store_;
};

}  // namespace fl

#pragma once

#include <cstdint>

#include "platform/pixels/RowCoding.h"

namespace fl {

// A picture's pixels (32-bit ARGB, straight alpha) row by row, as the blender reads them.
class PixelRows {
 public:
  // Part of a row: `count` pixels from x = `start`, those at `argb` one after another or, when
  // `repeated`, the one at `argb` each time.
  struct Stretch {
    int start = 0;
    int count = 0;
    const std::uint32_t* argb = nullptr;
    bool repeated = false;
  };

  // The stretches of one row, left to right; the pixels between them are clear.
  class Row {
   public:
    // A clear row.
    Row() = default;
    // `count` words from x = `start`: pixels one after another or, when `coded`, stretches as
    // RowCoding keeps them.
    Row(int start, const std::uint32_t* words, int count, bool coded)
        : x_(start), words_(words), end_(words + count), coded_(coded) {}

    // The next stretch into `stretch`; false after the last.
    bool next(Stretch& stretch) {
      if (words_ >= end_) return false;
      if (!coded_) {
        stretch = {x_, int(end_ - words_), words_, false};
        words_ = end_;
        return true;
      }
      const RowCoding::Header header = RowCoding::read(*words_++);
      x_ += header.gap;
      stretch = {x_, header.count, words_, header.repeated};
      x_ += header.count;
      words_ += header.repeated ? 1 : header.count;
      return true;
    }

   private:
    int x_ = 0;
    const std::uint32_t* words_ = nullptr;
    const std::uint32_t* end_ = nullptr;
    bool coded_ = false;
  };

  virtual ~PixelRows() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // `y` within the height.
  virtual Row row(int y) const = 0;
  // Every pixel of row `y` into `argb`, `width()` of them, those between its stretches clear.
  void unpackRow(int y, std::uint32_t* argb) const;

 protected:
  PixelRows() = default;
  PixelRows(const PixelRows&) = default;
  PixelRows& operator=(const PixelRows&) = default;
  PixelRows(PixelRows&&) = default;
  PixelRows& operator=(PixelRows&&) = default;
};

}  // namespace fl

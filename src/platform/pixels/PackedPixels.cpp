/*
 * Builds a PackedPixels row by row. shape trims each row's clear ends and codes what remains when
 * RowCoding can. addRowLike stores the words in the PixelStore, or reuses an equal row of an
 * earlier picture at the same height. row rebuilds a Row from the kept offset for reading. Rows go
 * in top to bottom, and any offered after the height is reached are ignored.
 */
#include "platform/pixels/PackedPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/pixels/RowCoding.h"

namespace fl {
namespace {

// Where a row is coded before it is kept, for every picture in turn.
std::vector<std::uint32_t>& codingSpace() {
  // Thread-local, so decoders on several threads each reuse one buffer. Its contents last only
  // until the next shape call on the same thread.
  thread_local std::vector<std::uint32_t> words;
  return words;
}

}  // namespace

PackedPixels::PackedPixels(int width, int height)
    : PackedPixels(width, height, std::make_shared<PixelStore>()) {
  // Uses width_ and height_ rather than the arguments, because the delegated constructor has
  // already clamped negatives to 0.
  store_->reserve(std::size_t(width_) * std::size_t(height_));
}

PackedPixels::PackedPixels(int width, int height, std::shared_ptr<PixelStore> store)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), store_(std::move(store)) {
  rows_.reserve(std::size_t(height_));
}

PackedPixels::Kept PackedPixels::shape(const std::uint32_t* row,
                                       std::vector<std::uint32_t>& coding) const {
  int first = 0, last = width_;
  while (first < last && row[first] == 0) ++first;
  while (last > first && row[last - 1] == 0) --last;
  // For example, with width 8 and the row 0 0 5 5 7 0 0 0, first stops at 2 and last at 5, giving
  // start 2 and 3 words.
  Kept kept{first, last - first};
  // When code succeeds, the coded words left in coding stand for the row, and words becomes their
  // count.
  if (kept.words > 0 && RowCoding::code(row + first, kept.words, coding)) {
    kept.words = int(coding.size());
    kept.coded = true;
  }
  return kept;
}

PackedPixels PackedPixels::copied(const std::uint32_t* pixels, int width, int height) {
  PackedPixels result(width, height);
  for (int y = 0; y < result.height_; ++y) {
    result.addRow(pixels + std::size_t(y) * std::size_t(result.width_));
  }
  result.finish();
  return result;
}

PixelRows::Row PackedPixels::row(int y) const {
  if (y < 0 || y >= int(rows_.size())) return {};
  const Kept& kept = rows_[std::size_t(y)];
  if (kept.words == 0) return {};
  // Rows shared with other pictures point at the same words in the store.
  return {kept.start, store_->at(kept.offset), kept.words, kept.coded};
}

std::uint32_t PackedPixels::pixel(int x, int y) const {
  Row stored = row(y);
  for (Stretch stretch; stored.next(stretch);) {
    // Stretches go left to right, so an x before this one lies in a clear gap.
    if (x < stretch.start) break;
    if (x < stretch.start + stretch.count) {
      return stretch.repeated ? *stretch.argb : stretch.argb[x - stretch.start];
    }
  }
  return 0;
}

std::size_t PackedPixels::words() const {
  std::size_t total = 0;
  for (const Kept& kept : rows_) total += std::size_t(kept.words);
  return total;
}

void PackedPixels::addRow(const std::uint32_t* argb) {
  // Itself has no row there yet: the row is kept.
  addRowLike(argb, *this);
}

void PackedPixels::addRowLike(const std::uint32_t* argb, const PackedPixels& earlier) {
  // Ignored once every row is in, so rows_ never grows past height_.
  if (complete()) return;
  std::vector<std::uint32_t>& coding = codingSpace();
  Kept kept = shape(argb, coding);
  const std::size_t y = rows_.size();
  // A row can be shared only with a picture of the same width in the same store. Start, length,
  // coding and every byte must then match as well.
  const Kept* theirs =
      earlier.store_ == store_ && earlier.width_ == width_ && y < earlier.rows_.size()
          ? &earlier.rows_[y]
          : nullptr;
  const std::uint32_t* words = wordsOf(kept, argb, coding);
  const std::size_t bytes = std::size_t(kept.words) * 4;
  if (kept.words > 0 && theirs != nullptr && theirs->start == kept.start &&
      theirs->words == kept.words && theirs->coded == kept.coded &&
      std::memcmp(words, store_->at(theirs->offset), bytes) == 0) {
    // Points at the earlier row's words instead of storing them again.
    kept.offset = theirs->offset;
  } else if (kept.words > 0) {
    kept.offset = store_->keep(words, std::size_t(kept.words));
  }
  rows_.push_back(kept);
}

void PackedPixels::unpackInto(SDL_Surface& surface) const {
  // A surface of a different size is left untouched.
  if (surface.w != width_ || surface.h != height_) return;
  for (int y = 0; y < height_; ++y) {
    unpackRow(y, reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface.pixels) +
                                                  std::ptrdiff_t(y) * surface.pitch));
  }
}

}  // namespace fl

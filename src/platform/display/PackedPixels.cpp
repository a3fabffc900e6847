/*
 * Stores each row's run from its first to its last non-zero pixel in a PixelStore, with a span per
 * row giving start, count and offset there. Pictures are built by packing a buffer in place, by
 * copying, or row by row. When added row by row, a row equal to an earlier picture's row in the
 * same store reuses its offset. Reads give zero outside the spans, and unpackInto writes the whole
 * picture into an SDL surface.
 */
#include "platform/display/PackedPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace fl {

PackedPixels::PackedPixels(int width, int height, std::shared_ptr<PixelStore> store)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), store_(std::move(store)) {
  spans_.reserve(std::size_t(height_));
}

// For the row {0, 5, 0, 7, 0}, first is 1 and last is 4, giving start 1 and count 3. An all-zero
// row gives count 0 with start equal to the width.
PackedPixels::Span PackedPixels::trimmed(const std::uint32_t* row, int width, std::size_t offset) {
  int first = 0, last = width;
  while (first < last && row[first] == 0) ++first;
  while (last > first && row[last - 1] == 0) --last;
  return {first, last - first, offset};
}

PackedPixels PackedPixels::packed(PixelStore::Buffer pixels, int width, int height) {
  PackedPixels result(width, height, nullptr);
  std::uint32_t* const all = pixels.get();
  std::size_t kept = 0;
  for (int y = 0; y < result.height_; ++y) {
    const std::uint32_t* row = all + std::size_t(y) * std::size_t(width);
    const Span span = trimmed(row, width, kept);
    // Never ahead of the rows still to read: they move towards the start only.
    std::memmove(all + kept, row + span.start, std::size_t(span.count) * 4);
    kept += std::size_t(span.count);
    result.spans_.push_back(span);
  }
  result.store_ = std::make_shared<PixelStore>(
      std::move(pixels), kept, std::size_t(result.width_) * std::size_t(result.height_));
  result.store_->finish();
  return result;
}

PackedPixels PackedPixels::copied(const std::uint32_t* pixels, int width, int height) {
  PackedPixels result(width, height);
  std::size_t kept = 0;
  for (int y = 0; y < result.height_; ++y) {
    const Span span = trimmed(pixels + std::size_t(y) * std::size_t(width), width, kept);
    kept += std::size_t(span.count);
    result.spans_.push_back(span);
  }
  // The first pass only measures, so the store is reserved once before the second pass copies.
  result.store_->reserve(kept);
  for (std::size_t y = 0; y < result.spans_.size(); ++y) {
    const Span& span = result.spans_[y];
    result.store_->keep(pixels + y * std::size_t(width) + span.start, std::size_t(span.count));
  }
  return result;
}

PixelRows::Row PackedPixels::row(int y) const {
  // Rows not added yet come back empty.
  if (y < 0 || y >= int(spans_.size())) return {};
  const Span& span = spans_[std::size_t(y)];
  return {span.start, span.count, store_->at(span.offset)};
}

std::uint32_t PackedPixels::pixel(int x, int y) const {
  const Row stored = row(y);
  // Pixels outside the stored run are clear.
  if (x < stored.start || x >= stored.start + stored.count) return 0;
  return stored.argb[x - stored.start];
}

void PackedPixels::addRow(const std::uint32_t* argb) {
  // Itself has no row there yet: the row is kept.
  addRowLike(argb, *this);
}

void PackedPixels::addRowLike(const std::uint32_t* argb, const PackedPixels& earlier) {
  // Rows past the height are ignored.
  if (complete()) return;
  Span span = trimmed(argb, width_, 0);
  const std::size_t y = spans_.size();
  // A row is reused only from the same store, at the same width, where the earlier picture already
  // has row y. Given itself, y equals its own row count, so there is nothing to reuse.
  const Span* theirs =
      earlier.store_ == store_ && earlier.width_ == width_ && y < earlier.spans_.size()
          ? &earlier.spans_[y]
          : nullptr;
  if (span.count == 0) {
    // A clear row stores nothing.
    span.offset = 0;
  } else if (theirs != nullptr && theirs->start == span.start && theirs->count == span.count &&
             std::memcmp(argb + span.start, store_->at(theirs->offset),
                         std::size_t(span.count) * 4) == 0) {
    span.offset = theirs->offset;
  } else {
    span.offset = store_->keep(argb + span.start, std::size_t(span.count));
  }
  spans_.push_back(span);
}

void PackedPixels::unpackInto(SDL_Surface& surface) const {
  SDL_FillRect(&surface, nullptr, 0);
  for (int y = 0; y < std::min(height_, surface.h); ++y) {
    const Row stored = row(y);
    // Cut to the surface width; clear rows, and runs starting past the width, are skipped.
    const int count = std::min(stored.count, surface.w - stored.start);
    if (count <= 0) continue;
    auto* target =
        reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface.pixels) + y * surface.pitch) +
        stored.start;
    std::memcpy(target, stored.argb, std::size_t(count) * 4);
  }
}

}  // namespace fl

#include "platform/display/PackedPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace fl {

PackedPixels::PackedPixels(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  spans_.reserve(std::size_t(height_));
}

PackedPixels::Span PackedPixels::trimmed(const std::uint32_t* row, int width, std::size_t offset) {
  int first = 0, last = width;
  while (first < last && row[first] == 0) ++first;
  while (last > first && row[last - 1] == 0) --last;
  return {first, last - first, offset};
}

PackedPixels::Buffer PackedPixels::buffer(std::size_t pixels) {
  void* memory = std::malloc(std::max<std::size_t>(pixels, 1) * sizeof(std::uint32_t));
  if (memory == nullptr) throw std::bad_alloc();
  return Buffer(static_cast<std::uint32_t*>(memory));
}

void PackedPixels::resize(std::size_t capacity) {
  void* memory =
      std::realloc(pixels_.get(), std::max<std::size_t>(capacity, 1) * sizeof(std::uint32_t));
  if (memory == nullptr) throw std::bad_alloc();
  (void)pixels_.release();
  pixels_.reset(static_cast<std::uint32_t*>(memory));
  capacity_ = capacity;
}

PackedPixels PackedPixels::packed(Buffer pixels, int width, int height) {
  PackedPixels result(width, height);
  std::uint32_t* const all = pixels.get();
  for (int y = 0; y < result.height_; ++y) {
    const std::uint32_t* row = all + std::size_t(y) * std::size_t(width);
    const Span span = trimmed(row, width, result.size_);
    // Never ahead of the rows still to read: they move towards the start only.
    std::memmove(all + result.size_, row + span.start, std::size_t(span.count) * 4);
    result.size_ += std::size_t(span.count);
    result.spans_.push_back(span);
  }
  result.pixels_ = std::move(pixels);
  result.capacity_ = std::size_t(result.width_) * std::size_t(result.height_);
  result.finish();
  return result;
}

PackedPixels PackedPixels::copied(const std::uint32_t* pixels, int width, int height) {
  PackedPixels result(width, height);
  for (int y = 0; y < result.height_; ++y) {
    const Span span = trimmed(pixels + std::size_t(y) * std::size_t(width), width, result.size_);
    result.size_ += std::size_t(span.count);
    result.spans_.push_back(span);
  }
  result.resize(result.size_);
  for (int y = 0; y < result.height_; ++y) {
    const Span& span = result.spans_[std::size_t(y)];
    std::memcpy(result.pixels_.get() + span.offset,
                pixels + std::size_t(y) * std::size_t(width) + span.start,
                std::size_t(span.count) * 4);
  }
  return result;
}

PixelRows::Row PackedPixels::row(int y) const {
  if (y < 0 || y >= int(spans_.size())) return {};
  const Span& span = spans_[std::size_t(y)];
  return {span.start, span.count, pixels_.get() + span.offset};
}

std::uint32_t PackedPixels::pixel(int x, int y) const {
  const Row stored = row(y);
  if (x < stored.start || x >= stored.start + stored.count) return 0;
  return stored.argb[x - stored.start];
}

void PackedPixels::addRow(const std::uint32_t* argb) {
  if (complete()) return;
  const Span span = trimmed(argb, width_, size_);
  if (size_ + std::size_t(span.count) > capacity_) {
    resize(std::max(2 * capacity_, size_ + std::size_t(span.count)));
  }
  std::memcpy(pixels_.get() + size_, argb + span.start, std::size_t(span.count) * 4);
  size_ += std::size_t(span.count);
  spans_.push_back(span);
}

void PackedPixels::finish() {
  if (capacity_ != size_) resize(size_);
}

void PackedPixels::unpackInto(SDL_Surface& surface) const {
  SDL_FillRect(&surface, nullptr, 0);
  for (int y = 0; y < std::min(height_, surface.h); ++y) {
    const Row stored = row(y);
    const int count = std::min(stored.count, surface.w - stored.start);
    if (count <= 0) continue;
    auto* target =
        reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface.pixels) + y * surface.pitch) +
        stored.start;
    std::memcpy(target, stored.argb, std::size_t(count) * 4);
  }
}

}  // namespace fl

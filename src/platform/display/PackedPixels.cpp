#include "platform/display/PackedPixels.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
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

PackedPixels PackedPixels::packed(std::vector<std::uint32_t> pixels, int width, int height) {
  PackedPixels result(width, height);
  if (pixels.size() < std::size_t(result.width_) * std::size_t(result.height_)) return result;
  std::size_t kept = 0;
  for (int y = 0; y < result.height_; ++y) {
    const std::uint32_t* row = pixels.data() + std::size_t(y) * std::size_t(width);
    const Span span = trimmed(row, width, kept);
    // Never ahead of the rows still to read: they move towards the start only.
    std::memmove(pixels.data() + kept, row + span.start, std::size_t(span.count) * 4);
    kept += std::size_t(span.count);
    result.spans_.push_back(span);
  }
  pixels.resize(kept);
  result.pixels_ = std::move(pixels);
  result.finish();
  return result;
}

PixelRows::Row PackedPixels::row(int y) const {
  if (y < 0 || y >= int(spans_.size())) return {};
  const Span& span = spans_[std::size_t(y)];
  return {span.start, span.count, pixels_.data() + span.offset};
}

std::uint32_t PackedPixels::pixel(int x, int y) const {
  const Row stored = row(y);
  if (x < stored.start || x >= stored.start + stored.count) return 0;
  return stored.argb[x - stored.start];
}

void PackedPixels::addRow(const std::uint32_t* argb) {
  if (complete()) return;
  const Span span = trimmed(argb, width_, pixels_.size());
  pixels_.insert(pixels_.end(), argb + span.start, argb + span.start + span.count);
  spans_.push_back(span);
}

void PackedPixels::finish() {
  // A copy costs as much as what it saves: worth it only past a sixteenth.
  if (pixels_.capacity() - pixels_.size() > pixels_.size() / 16) pixels_.shrink_to_fit();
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

/*
 * Appends ARGB pixels into one malloc block that keep grows by doubling through realloc, handing
 * back offsets for at to read, and finish trims to the size used. A store that reserve sized while
 * empty may start from a SpareBlocks block and hands its block back there when destroyed.
 */
#include "platform/pixels/PixelStore.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "platform/pixels/SpareBlocks.h"

namespace fl {

PixelStore::~PixelStore() {
  if (reservedWhole_) SpareBlocks::give({pixels_.release(), capacity_ * sizeof(std::uint32_t)});
}

void PixelStore::resize(std::size_t capacity) {
  if (capacity == capacity_ && pixels_) return;
  // The at-least-one element keeps a zero-sized request from reaching realloc.
  void* memory =
      std::realloc(pixels_.get(), std::max<std::size_t>(capacity, 1) * sizeof(std::uint32_t));
  if (memory == nullptr) throw std::bad_alloc();
  (void)pixels_.release();
  pixels_.reset(static_cast<std::uint32_t*>(memory));
  capacity_ = capacity;
}

void PixelStore::reserve(std::size_t count) {
  if (size_ + count <= capacity_) return;
  if (!pixels_) {
    reservedWhole_ = true;
    const SpareBlocks::Block spare = SpareBlocks::take(count * sizeof(std::uint32_t));
    pixels_.reset(static_cast<std::uint32_t*>(spare.memory));
    capacity_ = spare.bytes / sizeof(std::uint32_t);
  }
  // A spare block larger than needed is shrunk to `size_ + count` here, a smaller one grown.
  resize(size_ + count);
}

std::size_t PixelStore::keep(const std::uint32_t* argb, std::size_t count) {
  if (count == 0) return size_;
  if (size_ + count > capacity_) resize(std::max(2 * capacity_, size_ + count));
  std::memcpy(pixels_.get() + size_, argb, count * sizeof(std::uint32_t));
  const std::size_t at = size_;
  size_ += count;
  return at;
}

}  // namespace fl

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fl {

// Pixels kept one after another in one block of memory from malloc: a large block grows and
// shrinks where it is (the system remaps it), where a vector would copy it into fresh memory,
// which costs a page fault a page. The frames of an animation keep their rows in one store.
class PixelStore {
  struct FreeBuffer {
    void operator()(std::uint32_t* pixels) const { std::free(pixels); }
  };

 public:
  using Buffer = std::unique_ptr<std::uint32_t[], FreeBuffer>;
  // Uninitialised; throws std::bad_alloc when there is no memory.
  static Buffer buffer(std::size_t pixels);

  PixelStore() = default;
  // Takes over `pixels`, `capacity` of them, of which the first `size` are kept.
  PixelStore(Buffer pixels, std::size_t size, std::size_t capacity);

  // Room for `count` more without growing.
  void reserve(std::size_t count);
  // Appends `count` pixels; returns where they start.
  std::size_t keep(const std::uint32_t* argb, std::size_t count);
  const std::uint32_t* at(std::size_t offset) const { return pixels_.get() + offset; }
  // Gives back what growing reserved.
  void finish() { resize(size_); }

 private:
  void resize(std::size_t capacity);

  Buffer pixels_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace fl

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fl {

// Pixels kept one after another in one block of memory from malloc: a large block grows and
// shrinks where it is (the system remaps it), where a vector would copy it into fresh memory,
// which costs a page fault a page. The frames of an animation keep their rows in one store. A
// store reserved whole at once (a scaled copy, a text: made in the frame that shows them) leaves
// its large block to SpareBlocks for the rest of the frame, and may take one.
class PixelStore {
  struct FreeBuffer {
    void operator()(std::uint32_t* pixels) const { std::free(pixels); }
  };

 public:
  PixelStore() = default;
  ~PixelStore();
  PixelStore(const PixelStore&) = delete;
  PixelStore& operator=(const PixelStore&) = delete;

  // Room for `count` more without growing; an empty store takes a spare block for it when one is
  // kept.
  void reserve(std::size_t count);
  // Appends `count` pixels; returns where they start.
  std::size_t keep(const std::uint32_t* argb, std::size_t count);
  const std::uint32_t* at(std::size_t offset) const { return pixels_.get() + offset; }
  // Gives back what growing reserved.
  void finish() { resize(size_); }

 private:
  void resize(std::size_t capacity);

  std::unique_ptr<std::uint32_t[], FreeBuffer> pixels_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool reservedWhole_ = false;
};

}  // namespace fl

#pragma once

#include <cstddef>

namespace fl {

// Large blocks of pixel memory let go during a frame, kept for the pictures made later in the
// same frame. A screen change lets go of the old screen's large pictures and makes the new one's:
// memory the process has written before costs next to nothing to write again, where fresh memory
// costs a page fault a page (on a virtual machine, more than the pixels themselves). What no
// picture took goes back to the system when the frame ends, so no memory outlives its frame.
class SpareBlocks {
 public:
  // Smaller blocks come from the heap, whose memory is often in use already.
  static constexpr std::size_t LARGE_BYTES = std::size_t(1) << 20;
  // At most this much is kept (a frame lets go of a screen or two): work that ends no frames
  // (loading, a tool) keeps no more.
  static constexpr std::size_t KEPT_BYTES = std::size_t(32) << 20;

  struct Block {
    void* memory = nullptr;
    std::size_t bytes = 0;
  };

  // Keeps `block` (from malloc) when it is large and there is room, frees it otherwise.
  static void give(Block block);
  // The smallest kept block of at least `bytes`, else the largest one (to be grown with realloc);
  // an empty block when none is kept or `bytes` is not large.
  static Block take(std::size_t bytes);
  // Frees every block kept: the frame has ended.
  static void release();
};

}  // namespace fl

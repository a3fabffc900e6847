/*
 * Holds large freed malloc blocks in one process-wide list behind a mutex, shared by every thread.
 * give adds a block while the kept total stays within KEPT_BYTES, take removes the best fitting
 * one, and release frees them all.
 */
#include "platform/pixels/SpareBlocks.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace fl {
namespace {

// Pictures are also cut on the atlas reader's thread.
struct Kept {
  std::mutex lock;
  std::vector<SpareBlocks::Block> blocks;
  // Running total of the kept blocks, checked against KEPT_BYTES.
  std::size_t bytes = 0;
};

// Never destroyed: pictures may still go after the end of main.
Kept& kept() {
  // Allocated once and never deleted, so give still works while statics are torn down.
  static auto* spare = new Kept;
  return *spare;
}

}  // namespace

void SpareBlocks::give(Block block) {
  if (block.memory == nullptr) return;
  if (block.bytes >= LARGE_BYTES) {
    Kept& spare = kept();
    const std::lock_guard hold(spare.lock);
    // With 30 MiB kept, a 4 MiB block would make 34 and is freed instead.
    if (spare.bytes + block.bytes <= KEPT_BYTES) {
      spare.blocks.push_back(block);
      spare.bytes += block.bytes;
      return;
    }
  }
  std::free(block.memory);
}

SpareBlocks::Block SpareBlocks::take(std::size_t bytes) {
  if (bytes < LARGE_BYTES) return {};
  Kept& spare = kept();
  const std::lock_guard hold(spare.lock);
  if (spare.blocks.empty()) return {};
  auto chosen = std::max_element(spare.blocks.begin(), spare.blocks.end(),
                                 [](const Block& a, const Block& b) { return a.bytes < b.bytes; });
  // When the largest fits, the smallest that does.
  for (auto it = spare.blocks.begin(); it != spare.blocks.end(); ++it) {
    // Kept 2, 4 and 8 MiB, asked 3: chosen goes from 8 to 4, and 2 is too small. Asked 10: only
    // the 8 MiB is left chosen.
    if (it->bytes >= bytes && it->bytes < chosen->bytes) chosen = it;
  }
  const Block taken = *chosen;
  spare.blocks.erase(chosen);
  spare.bytes -= taken.bytes;
  return taken;
}

void SpareBlocks::release() {
  Kept& spare = kept();
  std::vector<Block> blocks;
  {
    const std::lock_guard hold(spare.lock);
    // Swapped out under the lock so the frees below run without holding it.
    blocks.swap(spare.blocks);
    spare.bytes = 0;
  }
  for (const Block& block : blocks) std::free(block.memory);
}

}  // namespace fl

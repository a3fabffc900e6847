#include "platform/pixels/SpareBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/pixels/PackedPixels.h"

namespace {

using fl::PackedPixels;
using fl::SpareBlocks;

constexpr std::size_t MiB = std::size_t(1) << 20;

SpareBlocks::Block block(std::size_t bytes) { return {std::malloc(bytes), bytes}; }

class SpareBlocksTest : public testing::Test {
 protected:
  // Each case starts and ends as a frame does.
  void SetUp() override { SpareBlocks::release(); }
  void TearDown() override { SpareBlocks::release(); }

  // Takes `bytes`, and expects a block of `expected` bytes (0: none).
  void expectTaken(std::size_t bytes, std::size_t expected) {
    const SpareBlocks::Block taken = SpareBlocks::take(bytes);
    EXPECT_EQ(taken.bytes, expected) << "asked for " << bytes;
    EXPECT_EQ(taken.memory != nullptr, expected != 0);
    std::free(taken.memory);
  }
};

TEST_F(SpareBlocksTest, GivesTheSmallestThatFitsElseTheLargest) {
  for (std::size_t size : {3 * MiB, 2 * MiB, 5 * MiB, 4 * MiB}) SpareBlocks::give(block(size));
  expectTaken(MiB, 2 * MiB);
  expectTaken(3 * MiB + 1, 4 * MiB);
  expectTaken(9 * MiB, 5 * MiB);
  // A small request is the heap's: the last block stays for a large one.
  expectTaken(MiB - 1, 0);
  expectTaken(MiB, 3 * MiB);
  expectTaken(MiB, 0);
}

TEST_F(SpareBlocksTest, KeepsNeitherSmallBlocksNorMoreThanItsShare) {
  SpareBlocks::give(block(SpareBlocks::LARGE_BYTES - 1));
  expectTaken(SpareBlocks::LARGE_BYTES, 0);

  const std::size_t size = SpareBlocks::KEPT_BYTES / 3;
  for (int i = 0; i < 4; ++i) SpareBlocks::give(block(size));
  for (int i = 0; i < 3; ++i) expectTaken(size, size);
  expectTaken(size, 0);
}

TEST_F(SpareBlocksTest, KeepsNothingPastTheFrame) {
  SpareBlocks::give(block(2 * MiB));
  SpareBlocks::release();
  expectTaken(MiB, 0);
}

// A large picture let go and a smaller one made in the same frame: the second takes the first's
// memory, and has its own pixels, whatever the first left there.
TEST_F(SpareBlocksTest, APictureMadeAfterAnotherWentTakesItsMemory) {
  constexpr int W = 1024, H = 512, SECOND_H = 320;
  std::vector<std::uint32_t> first(std::size_t(W) * H), second(std::size_t(W) * SECOND_H);
  for (std::size_t i = 0; i < first.size(); ++i) first[i] = 0xFF000000u | std::uint32_t(i);
  for (std::size_t i = 0; i < second.size(); ++i) second[i] = 0x80000000u | std::uint32_t(i * 7);
  { const PackedPixels gone = PackedPixels::copied(first.data(), W, H); }
  const SpareBlocks::Block kept = SpareBlocks::take(MiB);
  ASSERT_EQ(kept.bytes, first.size() * 4);
  SpareBlocks::give(kept);

  const PackedPixels made = PackedPixels::copied(second.data(), W, SECOND_H);
  expectTaken(MiB, 0);
  std::vector<std::uint32_t> unpacked(second.size());
  for (int y = 0; y < SECOND_H; ++y) made.unpackRow(y, unpacked.data() + std::size_t(y) * W);
  EXPECT_EQ(unpacked, second);
}

// An atlas's store grows as its pieces come, and is made ahead of the frame that shows them.
TEST_F(SpareBlocksTest, AStoreThatGrewIsNotKept) {
  constexpr int W = 1024, H = 512;
  std::vector<std::uint32_t> row(W);
  for (int x = 0; x < W; ++x) row[std::size_t(x)] = 0xFF000000u | std::uint32_t(x);
  {
    PackedPixels piece(W, H, std::make_shared<fl::PixelStore>());
    for (int y = 0; y < H; ++y) piece.addRow(row.data());
  }
  expectTaken(MiB, 0);
}

}  // namespace

#include "platform/pixels/PackedPixels.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/pixels/SurfaceRows.h"
#include "platform/render/PixelBlender.h"

namespace {

using fl::BitmapData;
using fl::PackedPixels;
using fl::PixelRows;

constexpr int W = 24, H = 7;

// Clear margins of every width, a clear row, a row of distinct pixels, clear pixels inside a
// row, at a margin a pixel with a colour but no alpha (not all zero: kept), and runs of one
// pixel, translucent and opaque.
std::vector<std::uint32_t> sample() {
  std::vector<std::uint32_t> pixels(W * H, 0);
  const auto at = [&pixels](int x, int y) -> std::uint32_t& {
    return pixels[std::size_t(y * W + x)];
  };
  at(2, 0) = 0xFF102030;
  at(3, 0) = 0x80405060;
  for (int x = 0; x < W; ++x) at(x, 2) = 0xFF000001u + std::uint32_t(x);
  at(1, 3) = at(12, 3) = 0x40FF0000;
  at(0, 4) = 0x00ABCDEF;
  at(W - 1, 4) = 0xFF00FF00;
  at(1, 5) = 0xFF000001;
  for (int x = 2; x < W - 2; ++x) at(x, 5) = 0x80112233;
  at(W - 2, 5) = 0xFF000002;
  for (int x = 0; x < W; ++x) at(x, 6) = 0xFF445566;
  return pixels;
}

// Every pixel of `rows`, the margins clear.
std::vector<std::uint32_t> whole(const PixelRows& rows) {
  std::vector<std::uint32_t> out(std::size_t(rows.width() * rows.height()), 0);
  for (int y = 0; y < rows.height(); ++y) {
    PixelRows::Row row = rows.row(y);
    for (PixelRows::Stretch s; row.next(s);) {
      for (int i = 0; i < s.count; ++i)
        out[std::size_t(y * rows.width() + s.start + i)] = s.repeated ? *s.argb : s.argb[i];
    }
  }
  return out;
}

// Where row `y`'s pixels are kept.
const std::uint32_t* keptAt(const PixelRows& rows, int y) {
  PixelRows::Row row = rows.row(y);
  PixelRows::Stretch first;
  return row.next(first) ? first.argb : nullptr;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface surfaceOf(const std::vector<std::uint32_t>& pixels, int width, int height) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888),
            &SDL_FreeSurface);
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels.begin() + y * width, width,
                static_cast<std::uint32_t*>(s->pixels) + y * (s->pitch / 4));
  }
  return s;
}

TEST(PackedPixels, KeepEveryPixelPackedWholeOrRowByRowInLessMemory) {
  PackedPixels byRows(W, H);
  for (int y = 0; y < H; ++y) byRows.addRow(sample().data() + y * W);
  ASSERT_TRUE(byRows.complete());
  const PackedPixels copied = PackedPixels::copied(sample().data(), W, H);
  for (const PackedPixels* packed : {static_cast<const PackedPixels*>(&byRows), &copied}) {
    EXPECT_EQ(whole(*packed), sample());
    for (int y = 0; y < H; ++y) {
      for (int x = 0; x < W; ++x) EXPECT_EQ(packed->pixel(x, y), sample()[y * W + x]);
    }
    Surface unpacked = surfaceOf(std::vector<std::uint32_t>(W * H, 0xDEADBEEF), W, H);
    packed->unpackInto(*unpacked);
    EXPECT_EQ(whole(fl::SurfaceRows(unpacked.get())), sample());
    // The margins and the clear row take nothing, the distinct pixels a word each; a run or a
    // gap takes a header, a run its pixel once.
    EXPECT_EQ(keptAt(*packed, 1), nullptr);
    EXPECT_EQ(packed->words(), 2u + 0 + W + (2 + 2) + (2 + 2) + (2 + 2 + 2) + 2);
  }
  // Rows never added read as clear.
  PackedPixels partial(W, H);
  partial.addRow(sample().data() + 2 * W);
  EXPECT_EQ(partial.pixel(0, 0), 0xFF000001u);
  EXPECT_EQ(partial.pixel(0, 1), 0u);
}

TEST(PackedPixels, BlendAsTheWholePictureDoes) {
  const PackedPixels packed = PackedPixels::copied(sample().data(), W, H);
  const Surface source = surfaceOf(sample(), W, H);
  struct Place {
    int x, y;
    SDL_Rect clip;
  };
  // Clips that cut through runs and gaps; alphas that fill runs and that blend them.
  for (const Place& p :
       {Place{0, 0, {0, 0, 20, 20}}, Place{3, 2, {4, 3, 3, 4}}, Place{-2, -1, {0, 0, 20, 20}},
        Place{-5, 0, {0, 0, 20, 20}}, Place{2, 1, {7, 0, 6, 20}}, Place{15, 10, {0, 0, 20, 20}}}) {
    for (const unsigned alpha : {200u, 255u}) {
      SCOPED_TRACE(testing::Message() << p.x << "," << p.y << " alpha " << alpha);
      Surface fromPacked = surfaceOf(std::vector<std::uint32_t>(20 * 14, 0xFF336699), 20, 14);
      Surface fromWhole = surfaceOf(std::vector<std::uint32_t>(20 * 14, 0xFF336699), 20, 14);
      fl::PixelBlender::draw(packed, *fromPacked, p.x, p.y, p.clip, alpha);
      fl::PixelBlender::draw(fl::SurfaceRows(source.get()), *fromWhole, p.x, p.y, p.clip, alpha);
      EXPECT_EQ(whole(fl::SurfaceRows(fromPacked.get())), whole(fl::SurfaceRows(fromWhole.get())));
    }
  }
}

TEST(PackedPixels, APackedBitmapReadsCopiesScalesAndChangesAsAWholeOne) {
  const auto packed = BitmapData::fromPacked(PackedPixels::copied(sample().data(), W, H));
  BitmapData unpacked(W, H, true, 0);
  for (int y = 0; y < H; ++y) unpacked.setPixels(0, y, sample().data() + y * W, W);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) EXPECT_EQ(packed->getPixel32(x, y), sample()[y * W + x]);
  }
  for (const bool smooth : {false, true}) {
    const PixelRows* a = packed->pixelsSized(2 * W + 1, 3 * H, smooth);
    const PixelRows* b = unpacked.pixelsSized(2 * W + 1, 3 * H, smooth);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    EXPECT_EQ(whole(*a), whole(*b));
  }
  BitmapData copy(W, H, true, 0xFFFFFFFF);
  copy.copyPixels(*packed, packed->rect(), {0, 0});
  EXPECT_EQ(std::vector<std::uint32_t>(copy.pixels(), copy.pixels() + W * H), sample());
  // Written to, it unpacks: the other pixels stay.
  packed->setPixel32(0, 0, 0xFF445566);
  std::vector<std::uint32_t> changed = sample();
  changed[0] = 0xFF445566;
  EXPECT_EQ(std::vector<std::uint32_t>(packed->pixels(), packed->pixels() + W * H), changed);
}

TEST(PackedPixels, FramesInOneStoreShareTheRowsTheyHaveInCommon) {
  const auto store = std::make_shared<fl::PixelStore>();
  std::vector<std::uint32_t> moved = sample();
  moved[5 * W + 3] = 0xFF00FF00;  // one pixel of row 5 differs
  PackedPixels first(W, H, store), second(W, H, store), elsewhere(W, H);
  for (int y = 0; y < H; ++y) {
    first.addRow(sample().data() + y * W);
    second.addRowLike(moved.data() + y * W, first);
    elsewhere.addRowLike(sample().data() + y * W, first);
  }
  EXPECT_EQ(whole(second), moved);
  EXPECT_EQ(whole(elsewhere), sample());
  for (const int y : {2, 4}) EXPECT_EQ(keptAt(second, y), keptAt(first, y));  // plain, coded
  EXPECT_NE(keptAt(second, 5), keptAt(first, 5));
  EXPECT_NE(keptAt(elsewhere, 2), keptAt(first, 2));
}

}  // namespace

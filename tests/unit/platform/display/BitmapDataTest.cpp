/*
 * Checks fl::BitmapData in the display layer. Decoded PNG files read as ARGB whatever their
 * channels. copyPixels, opaque bitmaps, outside reads and bad bytes behave as in the plain unit
 * checks. A picture whose header claims too many pixels is refused before decoding, with a reason
 * mentioning pixels. On SDL's software renderer, texture() gives a texture that follows pixel
 * changes, and releaseTextures keeps the pixels. endFrame counts frames: a packed picture's
 * texture is dropped after UNUSED_TEXTURE_FRAMES frames unused, while a written bitmap keeps its
 * own. Scaled copies made by pixelsSized or prepareSized are kept for small sizes only while shown
 * every frame; large ones stay and are made ahead in parts.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/pixels/PixelRows.h"

namespace {

// Unpacks every row into one ARGB array, row y starting at y times the width, so two copies can be
// compared whole.
std::vector<std::uint32_t> whole(const fl::PixelRows& rows) {
  std::vector<std::uint32_t> out(std::size_t(rows.width()) * std::size_t(rows.height()));
  for (int y = 0; y < rows.height(); ++y) rows.unpackRow(y, out.data() + y * rows.width());
  return out;
}

// A PNG of three pixels in the given SDL format: red, half-transparent green, blue.
std::vector<unsigned char> threePixelPng(Uint32 format) {
  // The surface starts in ARGB8888 so the three values are written as 0xAARRGGBB, and it is
  // converted to the requested format before saving; RGB24 has no alpha to keep.
  SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<std::uint32_t*>(argb->pixels);
  pixels[0] = 0xFFFF0000;
  pixels[1] = 0x8000FF00;
  pixels[2] = 0xFF0000FF;
  SDL_Surface* shaped = SDL_ConvertSurfaceFormat(argb, format, 0);
  // 4096 bytes is room for this small PNG; SDL_RWtell gives the bytes written, and the vector is
  // trimmed to them.
  std::vector<unsigned char> bytes(4096);
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  IMG_SavePNG_RW(shaped, out, 0);
  bytes.resize(std::size_t(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(shaped);
  SDL_FreeSurface(argb);
  return bytes;
}

TEST(BitmapData, DecodedPicturesReadAsARGBWhateverTheirChannels) {
  struct Case {
    const char* what;
    Uint32 format;
    std::uint32_t green;
  };
  for (const Case& c : {Case{"with alpha", SDL_PIXELFORMAT_RGBA32, 0x8000FF00u},
                        Case{"without alpha", SDL_PIXELFORMAT_RGB24, 0xFF00FF00u}}) {
    SCOPED_TRACE(c.what);
    const auto picture = fl::BitmapData::fromBytes(threePixelPng(c.format));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(picture->getPixel32(1, 0), c.green);
    EXPECT_EQ(picture->getPixel32(2, 0), 0xFF0000FFu);
    // Drawn, changed and copied like any other bitmap.
    picture->setPixel32(0, 0, 0xFF123456);
    fl::BitmapData copy(3, 1);
    // Copies the whole picture, including the pixel just changed.
    copy.copyPixels(*picture, picture->rect(), {0, 0});
    EXPECT_EQ(copy.getPixel32(0, 0), 0xFF123456u);
    EXPECT_EQ(copy.getPixel32(2, 0), 0xFF0000FFu);
  }
}

TEST(BitmapData, CopyPixelsReplacesWithoutBlendingAndClipsToBothBitmaps) {
  fl::BitmapData source(4, 4, true, 0x80FF0000);
  source.setPixel32(3, 3, 0x00000000);
  fl::BitmapData dest(3, 3, true, 0xFF00FF00);
  dest.copyPixels(source, {2, 2, 5, 5}, {1, 1});
  EXPECT_EQ(dest.getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(dest.getPixel32(1, 1),
            0x80FF0000u);  // no blending: the half-transparent pixel as it is
  EXPECT_EQ(dest.getPixel32(2, 2), 0x00000000u);  // a transparent pixel replaces too
}

TEST(BitmapData, OpaqueBitmapsKeepFullAlpha) {
  fl::BitmapData opaque(2, 2, false, 0);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF000000u);
  opaque.setPixel32(1, 1, 0x00123456);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xFF123456u);
}

TEST(BitmapData, OutsidePixelsReadAsZeroAndBadBytesDecodeToNothing) {
  fl::BitmapData b(2, 2, true, 0xFFFFFFFF);
  EXPECT_EQ(b.getPixel32(-1, 0), 0u);
  EXPECT_EQ(b.getPixel32(2, 0), 0u);
  const std::vector<unsigned char> garbage = {1, 2, 3, 4, 5};
  EXPECT_EQ(fl::BitmapData::fromBytes(garbage), nullptr);
  EXPECT_EQ(fl::BitmapData::fromBytes(std::vector<unsigned char>{}), nullptr);
}

// The first bytes of a PNG: signature and the IHDR chunk with the given size.
std::vector<unsigned char> pngHeader(std::uint32_t width, std::uint32_t height) {
  // After the PNG signature come the IHDR length and type.
  std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (std::uint32_t value : {width, height}) {
    // Width then height, each big-endian by shifts of 24, 16, 8 and 0; 8193, for example, gives 00
    // 00 20 01.
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back((value >> shift) & 0xFF);
  }
  bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
  bytes.resize(4096, 0x78);  // compressed data that would inflate to the claimed size
  return bytes;
}

// The first bytes of a JPEG up to its frame header with the given size.
std::vector<unsigned char> jpegHeader(std::uint16_t width, std::uint16_t height) {
  // In the frame header, height comes before width, each as two bytes with the high byte first;
  // 30000, for example, gives 0x75, 0x30.
  return {0xFF,
          0xD8,
          0xFF,
          0xE0,
          0,
          4,
          0,
          0,
          0xFF,
          0xC0,
          0,
          11,
          8,
          static_cast<unsigned char>(height >> 8),
          static_cast<unsigned char>(height & 0xFF),
          static_cast<unsigned char>(width >> 8),
          static_cast<unsigned char>(width & 0xFF),
          1,
          1,
          0x11,
          0};
}

TEST(BitmapData, PicturesTooLargeToDecodeAreRefusedFromTheirHeader) {
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  };
  // Cases: a square far too large, one column past 8192, a height that does not fit a signed
  // 32-bit int, a zero size, a large JPEG and a JPEG width at the 16-bit maximum.
  for (const Case& c :
       {Case{"PNG 30000 x 30000", pngHeader(30000, 30000)},
        Case{"PNG 8193 wide", pngHeader(8193, 1)},
        Case{"PNG 2^32-1 high", pngHeader(1, 0xFFFFFFFF)}, Case{"PNG 0 x 0", pngHeader(0, 0)},
        Case{"JPEG 30000 x 30000", jpegHeader(30000, 30000)},
        Case{"JPEG 65535 x 1", jpegHeader(65535, 1)}}) {
    SCOPED_TRACE(c.what);
    std::string why;
    // The second argument receives the reason, which must mention pixels.
    EXPECT_EQ(fl::BitmapData::fromBytes(c.bytes, &why), nullptr);
    EXPECT_NE(why.find("pixels"), std::string::npos) << why;
  }
}

}  // namespace

namespace {

// What a software renderer drawing into memory shows at (x, y) after copying `texture` 1:1.
std::uint32_t drawnPixel(SDL_Renderer* renderer, SDL_Texture* texture, int x, int y) {
  // Clearing to opaque black before each copy means a pixel the texture did not cover reads as
  // black.
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0xFF);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  std::uint32_t pixel = 0;
  const SDL_Rect one{x, y, 1, 1};
  // The pixel is read as ARGB8888, and alpha is masked off.
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  return pixel & 0xFFFFFF;
}

TEST(BitmapData, OnTheSoftwareRendererChangesShowAndThePixelsOutliveTheTexture) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  ASSERT_NE(renderer, nullptr);
  {
    fl::BitmapData bitmap(4, 4, false, 0xFF112233);
    SDL_Texture* texture = bitmap.texture(renderer);
    EXPECT_EQ(drawnPixel(renderer, texture, 1, 1), 0x112233u);
    bitmap.setPixel32(1, 1, 0xFF445566);
    bitmap.fillRect({2, 2, 2, 2}, 0xFF778899);
    // texture() is called again after the changes, and the redraw shows both of them.
    texture = bitmap.texture(renderer);
    EXPECT_EQ(drawnPixel(renderer, texture, 1, 1), 0x445566u);
    EXPECT_EQ(drawnPixel(renderer, texture, 3, 3), 0x778899u);
    // After the renderer's textures are released, the pixels stay readable, the untouched first
    // pixel included.
    fl::BitmapData::releaseTextures(renderer);
    EXPECT_EQ(bitmap.getPixel32(1, 1), 0xFF445566u);
    EXPECT_EQ(bitmap.getPixel32(3, 3), 0xFF778899u);
    EXPECT_EQ(bitmap.pixels()[0], 0xFF112233u);
    bitmap.setPixel32(0, 0, 0xFFABCDEF);
    // After the release, texture() makes a new texture that shows the latest change.
    EXPECT_EQ(drawnPixel(renderer, bitmap.texture(renderer), 0, 0), 0xABCDEFu);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

TEST(BitmapData, APackedPicturesTextureGoesWhenUnusedWhereAWrittenOnesHoldsItsPixels) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  ASSERT_NE(renderer, nullptr);
  {
    // Only the first four values are given, so the other twelve are zero.
    const std::uint32_t pixels[16] = {0, 0xFF112233, 0xFF112233, 0};
    const auto packed = fl::BitmapData::fromPacked(fl::PackedPixels::copied(pixels, 4, 4));
    fl::BitmapData written(4, 4, false, 0xFF445566);
    EXPECT_EQ(drawnPixel(renderer, packed->texture(renderer), 1, 0), 0x112233u);
    EXPECT_EQ(drawnPixel(renderer, written.texture(renderer), 1, 0), 0x445566u);
    // The frame that drew them ends, then all but one of the frames without them.
    for (std::uint64_t frame = 0; frame < fl::BitmapData::UNUSED_TEXTURE_FRAMES; ++frame) {
      fl::BitmapData::endFrame();
    }
    // After UNUSED_TEXTURE_FRAMES ends without a draw the texture is still held, and one more end
    // drops it.
    EXPECT_TRUE(packed->holdsTexture()) << "gone while it may still be drawn from";
    fl::BitmapData::endFrame();
    EXPECT_FALSE(packed->holdsTexture());
    // The written bitmap keeps its texture through the same frames, and both still read their
    // pixels.
    EXPECT_TRUE(written.holdsTexture());
    EXPECT_EQ(packed->getPixel32(1, 0), 0xFF112233u);
    EXPECT_EQ(written.getPixel32(1, 0), 0xFF445566u);
    // Made again when drawn; a change to the pixels shows.
    EXPECT_EQ(drawnPixel(renderer, packed->texture(renderer), 2, 0), 0x112233u);
    packed->setPixel32(2, 0, 0xFF778899);
    EXPECT_EQ(drawnPixel(renderer, packed->texture(renderer), 2, 0), 0x778899u);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
}

TEST(BitmapData, SmallScaledCopiesLastOnlyWhileEachFrameShowsTheirPicture) {
  fl::BitmapData frame(100, 100, true, 0xFF00FF00), scenery(400, 300, true, 0xFF0000FF);
  // 150x150 from 100x100 is a small copy; 800x600 from 400x300 is a large one.
  ASSERT_NE(frame.pixelsSized(150, 150, true), nullptr);
  ASSERT_NE(scenery.pixelsSized(800, 600, true), nullptr);
  // Only frame is marked as shown, and its copy survives the end of this frame.
  frame.noteShown();
  fl::BitmapData::endFrame();
  EXPECT_EQ(frame.scaledCopies(), 1u);
  // A frame without them: the small copy goes, the large one is dear to make again.
  fl::BitmapData::endFrame();
  EXPECT_EQ(frame.scaledCopies(), 0u);
  EXPECT_EQ(scenery.scaledCopies(), 1u);
}

TEST(BitmapData, ALargeCopyMadeAheadIsTheOneDrawnAndAChangeMidWayShows) {
  // Scenery 600 wide shown at 900: a part of a copy is some 145 rows.
  fl::BitmapData ahead(600, 400, true, 0x80FF8000), atOnce(600, 400, true, 0x80FF8000);
  // The first call starts a copy, and at about 145 rows a part, the six calls below are more than
  // enough to finish 600 rows.
  ahead.prepareSized(900, 600, true);
  EXPECT_EQ(ahead.scaledCopies(), 1u);
  // A row already copied changes.
  ahead.setPixel32(300, 0, 0xFF0000FF);
  atOnce.setPixel32(300, 0, 0xFF0000FF);
  for (int part = 0; part < 6; ++part) ahead.prepareSized(900, 600, true);
  EXPECT_EQ(ahead.scaledCopies(), 1u);
  // atOnce makes its copy in one call, so the two copies must match pixel for pixel.
  EXPECT_EQ(whole(*ahead.pixelsSized(900, 600, true)), whole(*atOnce.pixelsSized(900, 600, true)));
  // A small copy is quick to make when it is drawn, and is not made ahead.
  fl::BitmapData small(100, 100, true, 0xFF00FF00);
  small.prepareSized(150, 150, true);
  // 150x150 counts as small, so prepareSized makes no copy.
  EXPECT_EQ(small.scaledCopies(), 0u);
}

}  // namespace

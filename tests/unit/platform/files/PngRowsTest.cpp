/*
 * Checks PngRows, which decodes PNG data from memory or from a file descriptor and hands it to a
 * PictureBands receiver. The receiver gets begin with the size, then bands of rows as 0xAARRGGBB.
 * Test pictures are written with libpng, with samples taken from expected(). Collected gathers the
 * bands and checks that they arrive top to bottom. Other cases cover refusals with a reason,
 * limits on size and bytes read, and data past the last row.
 */
#include "platform/files/PngRows.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 5;
constexpr int kHeight = 3;

// The pixel at (x, y) of every test picture, as 0xAARRGGBB.
std::uint32_t expected(int x, int y, bool alpha, bool gray) {
  // The largest level is 40 * 4 + 10 * 2 = 180, so every sample fits in a byte. For example, (2,
  // 1) gives level 90, green 45 and blue 165.
  const std::uint32_t level = std::uint32_t(40 * x + 10 * y);
  // Alpha falls by 50 a row: 255, 205, 155.
  const std::uint32_t a = alpha ? std::uint32_t(255 - 50 * y) : 255;
  // Grey pictures have one level for all three colours, so the ARGB they decode to has equal red,
  // green and blue.
  const std::uint32_t r = level, g = gray ? level : level / 2, b = gray ? level : 255 - level;
  return a << 24 | r << 16 | g << 8 | b;
}

// libpng write callback: appends each block of encoded bytes to the vector set as the io pointer.
void append(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// A small PNG of the given kind, its samples all from expected().
std::vector<unsigned char> picture(int colorType, int bitDepth, int interlace) {
  std::vector<unsigned char> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Output goes into bytes through append, not to a file; bytes is the io pointer that append
  // reads back.
  png_set_write_fn(png, &bytes, append, nullptr);
  png_set_IHDR(png, info, kWidth, kHeight, bitDepth, colorType, interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0;
  const bool gray = (colorType & PNG_COLOR_MASK_COLOR) == 0;
  // For example, grey with alpha has 2 channels and RGBA has 4.
  const int channels = (gray ? 1 : 3) + (alpha ? 1 : 0);
  // Only depths of 8 and 16 are used here, giving 1 or 2 bytes per sample.
  const int bytesPerSample = bitDepth / 8;
  std::vector<std::vector<unsigned char>> rows(kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t p = expected(x, y, alpha, gray);
      // Samples in PNG channel order: red, green, blue, then alpha.
      const unsigned char samples[4] = {
          static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
          static_cast<unsigned char>(p), static_cast<unsigned char>(p >> 24)};
      for (int c = 0; c < channels; ++c) {
        // Grey pictures take the level from red for channel 0 and alpha for channel 1. Colour
        // pictures take channels in order.
        const unsigned char sample = gray && c == 1 ? samples[3] : samples[gray ? 0 : c];
        // 16-bit samples repeat the byte, so that they come back to it when cut to 8 bits.
        for (int i = 0; i < bytesPerSample; ++i) rows[y].push_back(sample);
      }
    }
  }
  std::vector<png_bytep> pointers;
  for (auto& row : rows) pointers.push_back(row.data());
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

struct Collected : fl::PictureBands {
  void begin(int w, int h) override {
    width = w;
    height = h;
  }
  void band(int top, int rows, const std::uint32_t* argb) override {
    // Each band must start at the row after those already gathered, so bands that arrive out of
    // order or twice are caught.
    EXPECT_EQ(top, int(pixels.size()) / width) << "rows in order";
    // Each band holds rows * width pixels, packed row after row.
    pixels.insert(pixels.end(), argb, argb + std::ptrdiff_t(rows) * width);
  }
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

TEST(PngRows, EveryKindOfPngComesAsARGB) {
  struct Case {
    const char* what;
    int colorType, bitDepth, interlace;
  };
  for (const Case& c :
       {Case{"RGBA", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE},
        Case{"RGB", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE},
        Case{"grey", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE},
        Case{"grey and alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE},
        Case{"16-bit RGBA", PNG_COLOR_TYPE_RGBA, 16, PNG_INTERLACE_NONE},
        Case{"interlaced, as one band", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7}}) {
    SCOPED_TRACE(c.what);
    const auto bytes = picture(c.colorType, c.bitDepth, c.interlace);
    Collected rows;
    // maxSide 64 is well above the 5 x 3 picture, so no case is refused for size.
    ASSERT_TRUE(fl::PngRows::read(bytes.data(), bytes.size(), {.maxSide = 64}, rows));
    ASSERT_EQ(rows.width, kWidth);
    ASSERT_EQ(rows.height, kHeight);
    // Interlaced data must come back as the final picture, with no intermediate passes among the
    // pixels.
    ASSERT_EQ(rows.pixels.size(), std::size_t(kWidth * kHeight));
    const bool alpha = (c.colorType & PNG_COLOR_MASK_ALPHA) != 0;
    const bool gray = (c.colorType & PNG_COLOR_MASK_COLOR) == 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        EXPECT_EQ(rows.pixels[std::size_t(y * kWidth + x)], expected(x, y, alpha, gray))
            << x << "," << y;
      }
    }
  }
}

TEST(PngRows, DamagedOrTooLargePicturesAreRefusedWithTheReason) {
  const auto whole = picture(PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE);
  // Keeps only the first half of the encoded bytes, so the data ends partway through.
  const std::vector<unsigned char> cut(whole.begin(), whole.begin() + long(whole.size()) / 2);
  const std::vector<unsigned char> noise(200, 0x5A);
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
    int maxSide;
    const char* why;
  };
  for (const Case& c : {Case{"cut short", cut, 64, "ends early"},
                        Case{"not a PNG", noise, 64, "is not a PNG picture"},
                        Case{"larger than allowed", whole, kWidth - 1, "cannot be decoded"}}) {
    SCOPED_TRACE(c.what);
    Collected rows;
    std::string why;
    EXPECT_FALSE(
        fl::PngRows::read(c.bytes.data(), c.bytes.size(), {.maxSide = c.maxSide}, rows, &why));
    // rfind at position 0 asks only that the reason start with the expected words, so details may
    // follow.
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
    // A refused picture may have delivered some rows, but never more than the picture holds.
    EXPECT_LE(rows.pixels.size(), std::size_t(kWidth * kHeight));
  }
}

// Computes, bit by bit, the CRC-32 that PNG chunks carry. Starting from all ones and inverting at
// the end is part of that standard.
std::uint32_t crc32(const unsigned char* bytes, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A PNG of `rows` rows of noise whose header claims only `claimed` of them: the rows past the
// claimed ones are data that goes on after the picture, as in a picture whose data inflates far
// beyond its size.
std::vector<unsigned char> pictureWithDataPastItsRows(int width, int rows, int claimed) {
  std::vector<unsigned char> bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &bytes, append, nullptr);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(rows), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // A fixed seed gives the same noise each run. The noise hardly compresses, so the data stays
  // large.
  std::uint32_t noise = 12345;
  std::vector<unsigned char> row(std::size_t(width) * 4);
  for (int y = 0; y < rows; ++y) {
    for (auto& sample : row)
      sample = static_cast<unsigned char>((noise = noise * 1103515245 + 12345) >> 16);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // The height in IHDR (after the signature, the chunk's length and type, and the width), then
  // the chunk's CRC over its type and data.
  for (int i = 0; i < 4; ++i) bytes[20 + i] = static_cast<unsigned char>(claimed >> (24 - 8 * i));
  // The 17 bytes from offset 12 are IHDR's 4-byte type and 13 bytes of data. The CRC follows at 12
  // + 17 = 29.
  const std::uint32_t crc = crc32(bytes.data() + 12, 17);
  for (int i = 0; i < 4; ++i) bytes[29 + i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
  return bytes;
}

// Nothing after the last row is read: however long the data goes on, and even when it is cut
// short, the picture is there.
TEST(PngRows, DataPastTheLastRowIsNotRead) {
  // 400 rows of 64 RGBA pixels are 102400 raw bytes of noise, while the header claims 2 rows.
  const auto bytes = pictureWithDataPastItsRows(64, 400, 2);
  ASSERT_GT(bytes.size(), std::size_t(64 * 1024));
  // 48 KiB still holds the two claimed rows but ends in the middle of the extra data.
  const std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + 48 * 1024);
  for (const auto* picture : {&bytes, &cut}) {
    Collected rows;
    std::string why;
    // Default limits are used, so only the data past the claimed rows could make this fail.
    ASSERT_TRUE(fl::PngRows::read(picture->data(), picture->size(), {}, rows, &why)) << why;
    EXPECT_EQ(rows.height, 2);
    EXPECT_EQ(rows.pixels.size(), std::size_t(2 * 64));
  }
}

}  // namespace

namespace {

TEST(PngRows, AFileIsReadAsTheRowsNeedItAndNeverPastItsLimit) {
  const auto bytes = picture(PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE);
  // A real file descriptor, so the descriptor form of read is checked, not the memory one.
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  // The stream's buffered bytes must reach the descriptor before it is read through fileno.
  std::fflush(file);
  struct Case {
    const char* what;
    std::size_t maxBytes;
    bool read;
  };
  // 40 bytes cover the signature and IHDR (33 bytes) but no image data, so reading must fail when
  // it stops at the limit.
  for (const Case& c : {Case{"whole", bytes.size(), true}, Case{"cut by the limit", 40, false}}) {
    SCOPED_TRACE(c.what);
    // The previous read moved the shared file offset, so each case starts again from the first
    // byte.
    std::rewind(file);
    Collected rows;
    EXPECT_EQ(fl::PngRows::read(fileno(file), c.maxBytes, {.maxSide = 64}, rows), c.read);
    if (c.read) {
      // Index 7 is row 1, column 2 of a picture 5 wide: 1 * 5 + 2.
      EXPECT_EQ(rows.pixels[7], expected(2, 1, false, false));
    }
  }
  std::fclose(file);
}

}  // namespace

/*
 * Turns cairo pictures into C++ source of one unsigned long array: for each picture its width, its
 * height, then its pixels row by row as unpremultiplied ARGB, eight values per line.
 */
#include "output/WindowIcon.h"

#include <cstdint>
#include <cstdio>

namespace assetgen {

namespace {

// cairo keeps colour premultiplied by alpha; the window manager expects it straight.
unsigned long straightArgb(std::uint32_t premultiplied) {
  const std::uint32_t alpha = premultiplied >> 24;
  // A fully transparent pixel carries no colour to recover, so it becomes 0.
  if (alpha == 0) return 0;
  auto channel = [&](int shift) {
    const std::uint32_t value = (premultiplied >> shift) & 0xFF;
    // Divides by alpha, rounding to nearest: with alpha 128 and a stored channel of 64, (64 * 255
    // + 64) / 128 gives 128.
    return ((value * 255 + alpha / 2) / alpha) << shift;
  };
  return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

std::string windowIconSource(const std::vector<SurfacePtr>& pictures) {
  std::string text =
      "#include <cstddef>\n"
      "namespace tavrin::core {\n"
      "extern const unsigned long kWindowIcon[];\n"
      "extern const std::size_t kWindowIconSize;\n"
      "const unsigned long kWindowIcon[] = {";
  char number[16];
  std::size_t count = 0;
  auto add = [&](unsigned long value) {
    if (count++ % 8 == 0) text += "\n   ";
    // At least eight hex digits, so each pixel reads as 0xAARRGGBB.
    std::snprintf(number, sizeof number, " 0x%08lx,", value);
    text += number;
  };
  for (const SurfacePtr& picture : pictures) {
    cairo_surface_t* surface = picture.get();
    // Flushing first makes pending drawing land in the pixel memory before it is read.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    add(static_cast<unsigned long>(width));
    add(static_cast<unsigned long>(height));
    for (int y = 0; y < height; ++y) {
      // Rows are stepped by stride, which may exceed width times four bytes.
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
      for (int x = 0; x < width; ++x) add(straightArgb(row[x]));
    }
  }
  text +=
      "\n};\n"
      "const std::size_t kWindowIconSize = sizeof(kWindowIcon) / sizeof(kWindowIcon[0]);\n"
      "}  // namespace tavrin::core\n";
  return text;
}

}  // namespace assetgen

#include "platform/PngRows.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace fl {
namespace {

struct Source {
  const unsigned char* data;
  std::size_t size;
  std::size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (length > source->size - source->offset) png_error(png, "the picture ends early");
  std::memcpy(out, source->data + source->offset, length);
  source->offset += length;
}

[[noreturn]] void jumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void ignoreWarning(png_structp, png_const_charp) {}

// What the error path frees; in memory, not in registers the jump would leave undefined.
struct Decoding {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::uint32_t* row = nullptr;
};

// Plain C state only between setjmp and longjmp: nothing here has a destructor to skip.
bool decode(Decoding& decoding, Source& source, int maxSide, PngRowSink& sink) {
  png_structp png = decoding.png;
  png_infop info = decoding.info;
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_read_fn(png, &source, readFromMemory);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || width == 0 || height == 0 ||
      width > png_uint_32(maxSide) || height > png_uint_32(maxSide)) {
    return false;
  }
  // Whatever the kind of PNG: 8 bits a channel, alpha, blue first (ARGB as little-endian words).
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != std::size_t(width) * 4) return false;
  decoding.row = static_cast<std::uint32_t*>(std::malloc(std::size_t(width) * 4));
  if (decoding.row == nullptr) return false;
  sink.begin(int(width), int(height));
  for (png_uint_32 y = 0; y < height; ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(decoding.row), nullptr);
    sink.row(int(y), decoding.row);
  }
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool PngRows::read(const unsigned char* data, std::size_t size, int maxSide, PngRowSink& sink) {
  if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  Decoding decoding;
  decoding.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
  if (decoding.png == nullptr) return false;
  decoding.info = png_create_info_struct(decoding.png);
  Source source{data, size, 0};
  const bool read = decoding.info != nullptr && decode(decoding, source, maxSide, sink);
  png_destroy_read_struct(&decoding.png, &decoding.info, nullptr);
  std::free(decoding.row);
  return read;
}

}  // namespace fl

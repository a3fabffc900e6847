#include "platform/FirstPicture.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// After <cstdio>: it uses FILE without including it.
#include <jpeglib.h>

namespace fl {
namespace {

constexpr unsigned kMaxSide = 8192;

// libjpeg's default error handler ends the process; this one jumps back to the decoder. The band
// lives here too: in memory, not in a register that the jump would leave undefined.
struct Decoding {
  jpeg_error_mgr manager;
  std::jmp_buf back;
  std::uint32_t* band = nullptr;
};

[[noreturn]] void jumpBack(j_common_ptr info) {
  std::longjmp(reinterpret_cast<Decoding*>(info->err)->back, 1);
}

void ignoreMessage(j_common_ptr) {}

// Plain C state only between setjmp and longjmp: nothing here has a destructor to skip.
bool decodeInto(jpeg_decompress_struct& info, Decoding& decoding, const unsigned char* jpeg,
                std::size_t size, PictureBands& bands) {
  info.err = jpeg_std_error(&decoding.manager);
  decoding.manager.error_exit = jumpBack;
  decoding.manager.output_message = ignoreMessage;
  if (setjmp(decoding.back) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg, static_cast<unsigned long>(size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width > kMaxSide ||
      info.image_height > kMaxSide) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Blue first: 0x??RRGGBB read as little-endian 32-bit pixels.
  info.out_color_space = JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  const auto width = info.output_width;
  decoding.band = static_cast<std::uint32_t*>(
      std::malloc(std::size_t(width) * FirstPicture::kBandRows * sizeof(std::uint32_t)));
  if (decoding.band == nullptr) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  bands.begin(int(width), int(info.output_height));
  while (info.output_scanline < info.output_height) {
    const unsigned top = info.output_scanline;
    while (info.output_scanline < info.output_height &&
           info.output_scanline - top < unsigned(FirstPicture::kBandRows)) {
      JSAMPROW row =
          reinterpret_cast<JSAMPROW>(decoding.band + (info.output_scanline - top) * width);
      jpeg_read_scanlines(&info, &row, 1);
    }
    bands.band(int(top), int(info.output_scanline - top), decoding.band);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

}  // namespace

bool FirstPicture::decode(const unsigned char* jpeg, std::size_t size, PictureBands& bands) {
  if (jpeg == nullptr || size == 0) return false;
  jpeg_decompress_struct info{};
  Decoding decoding{};
  const bool decoded = decodeInto(info, decoding, jpeg, size, bands);
  std::free(decoding.band);
  return decoded;
}

}  // namespace fl

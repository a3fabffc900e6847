#include "platform/first/JpegRows.h"

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// After <cstdio>: it uses FILE without including it.
#include <jpeglib.h>

namespace fl {
namespace {

enum class Fault { NONE, LIBRARY, TOO_LARGE, TOO_MANY_SCANS, TOO_SLOW };

// libjpeg's default error handler ends the process; this one jumps back to the decoder. What the
// jump leaves behind lives here: in memory, not in a register that the jump would leave
// undefined.
struct Decoding {
  jpeg_error_mgr manager;
  jpeg_progress_mgr progress;
  std::jmp_buf back;
  Fault fault;
  char message[JMSG_LENGTH_MAX];
  int maxScans;
  const DecodeDeadline* deadline;
  std::uint32_t* band;
};

Decoding& decodingOf(j_common_ptr info) { return *static_cast<Decoding*>(info->client_data); }

[[noreturn]] void giveUp(j_common_ptr info, Fault fault) {
  decodingOf(info).fault = fault;
  std::longjmp(decodingOf(info).back, 1);
}

[[noreturn]] void jumpBack(j_common_ptr info) {
  info->err->format_message(info, decodingOf(info).message);
  giveUp(info, Fault::LIBRARY);
}

void ignoreMessage(j_common_ptr) {}

// Called between pieces of the work, and for every scan: a progressive picture is read whole,
// all its scans, before the first row comes out.
void watch(j_common_ptr info) {
  Decoding& decoding = decodingOf(info);
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > decoding.maxScans) {
    giveUp(info, Fault::TOO_MANY_SCANS);
  }
  if (decoding.deadline->passed()) giveUp(info, Fault::TOO_SLOW);
}

// Plain C state only between setjmp and longjmp: nothing here has a destructor to skip.
bool decodeInto(jpeg_decompress_struct& info, Decoding& decoding, const unsigned char* jpeg,
                std::size_t size, int maxSide, PictureBands& bands) {
  info.err = jpeg_std_error(&decoding.manager);
  decoding.manager.error_exit = jumpBack;
  decoding.manager.output_message = ignoreMessage;
  if (setjmp(decoding.back) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.client_data = &decoding;
  decoding.progress.progress_monitor = watch;
  info.progress = &decoding.progress;
  // Room for the coefficients of a progressive picture of the largest size allowed, in up to
  // four components; a picture that claims more components needs more and is refused.
  info.mem->max_memory_to_use = long(maxSide) * maxSide * 8;
  jpeg_mem_src(&info, jpeg, static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > unsigned(maxSide) ||
      info.image_height > unsigned(maxSide)) {
    giveUp(reinterpret_cast<j_common_ptr>(&info), Fault::TOO_LARGE);
  }
  // Blue, green, red, alpha: 0xAARRGGBB read as little-endian 32-bit pixels.
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  const auto width = info.output_width;
  decoding.band = static_cast<std::uint32_t*>(
      std::malloc(std::size_t(width) * JpegRows::kBandRows * sizeof(std::uint32_t)));
  if (decoding.band == nullptr) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  bands.begin(int(width), int(info.output_height));
  while (info.output_scanline < info.output_height) {
    const unsigned top = info.output_scanline;
    while (info.output_scanline < info.output_height &&
           info.output_scanline - top < unsigned(JpegRows::kBandRows)) {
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

std::string describe(const Decoding& decoding, const jpeg_decompress_struct& info,
                     const DecodeLimits& limits) {
  switch (decoding.fault) {
    case Fault::TOO_LARGE:
      return "is " + std::to_string(info.image_width) + " x " + std::to_string(info.image_height) +
             " pixels, more than " + std::to_string(limits.maxSide) + " a side";
    case Fault::TOO_MANY_SCANS:
      return "has more than " + std::to_string(limits.maxScans) + " scans";
    case Fault::TOO_SLOW:
      return "takes more than " + std::to_string(limits.timeLimit.count()) + " ms to decode";
    case Fault::LIBRARY:
      return std::string("cannot be decoded: ") + decoding.message;
    case Fault::NONE:
      break;
  }
  return "cannot be decoded: out of memory";
}

}  // namespace

bool JpegRows::read(const unsigned char* jpeg, std::size_t size, const DecodeLimits& limits,
                    PictureBands& bands, std::string* why) {
  if (jpeg == nullptr || size == 0) {
    if (why) *why = "is empty";
    return false;
  }
  const DecodeDeadline deadline(limits.timeLimit);
  jpeg_decompress_struct info{};
  Decoding decoding{};
  decoding.maxScans = limits.maxScans;
  decoding.deadline = &deadline;
  const bool decoded = decodeInto(info, decoding, jpeg, size, limits.maxSide, bands);
  std::free(decoding.band);
  if (!decoded && why) *why = describe(decoding, info, limits);
  return decoded;
}

}  // namespace fl

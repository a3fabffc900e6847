#include "platform/files/PngRows.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace fl {
namespace {

// Where the bytes come from.
class Source {
 public:
  virtual ~Source() = default;
  // Exactly `length` bytes into `out`, or false.
  virtual bool take(unsigned char* out, std::size_t length) = 0;
};

class MemorySource : public Source {
 public:
  MemorySource(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}
  bool take(unsigned char* out, std::size_t length) override {
    if (length > size_ - offset_) return false;
    std::memcpy(out, data_ + offset_, length);
    offset_ += length;
    return true;
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

// Reads ahead in blocks: libpng asks for a few bytes at a time.
class FileSource : public Source {
 public:
  FileSource(int fd, std::size_t maxBytes) : fd_(fd), left_(maxBytes) {}
  bool take(unsigned char* out, std::size_t length) override {
    while (length > 0) {
      if (begin_ == end_ && !refill()) return false;
      const std::size_t count = std::min(length, end_ - begin_);
      std::memcpy(out, block_ + begin_, count);
      begin_ += count;
      out += count;
      length -= count;
    }
    return true;
  }

 private:
  bool refill() {
    for (;;) {
      const ssize_t count = ::read(fd_, block_, std::min(sizeof block_, left_));
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) return false;
      begin_ = 0;
      end_ = std::size_t(count);
      left_ -= end_;
      return true;
    }
  }

  int fd_;
  std::size_t left_;
  unsigned char block_[1 << 16];
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

enum class Fault { NONE, LIBRARY, ENDS_EARLY, TOO_SLOW, EVERY_ROW_OUT };

// Ancillary chunks kept at most, and the memory one may take (a text or colour profile,
// inflated); the game's pictures carry none.
constexpr png_uint_32 kMaxChunks = 64;
constexpr png_alloc_size_t kMaxChunkBytes = 1 << 20;

// What the error path needs; in memory, not in registers the jump would leave undefined.
struct Decoding {
  png_structp png = nullptr;
  png_infop info = nullptr;
  Source* source = nullptr;
  const DecodeDeadline* deadline = nullptr;
  // One row, or the whole picture when it is interlaced.
  std::uint32_t* pixels = nullptr;
  png_bytepp rows = nullptr;
  png_uint_32 height = 0;
  bool interlaced = false;
  bool reading = false;  // the rows have begun
  Fault fault = Fault::NONE;
  char message[128] = {};
};

Decoding& decodingOf(png_structp png) { return *static_cast<Decoding*>(png_get_error_ptr(png)); }

[[noreturn]] void stop(png_structp png, Fault fault) {
  decodingOf(png).fault = fault;
  png_longjmp(png, 1);
}

[[noreturn]] void jumpBack(png_structp png, png_const_charp message) {
  Decoding& decoding = decodingOf(png);
  std::snprintf(decoding.message, sizeof decoding.message, "%s", message);
  stop(png, Fault::LIBRARY);
}

void ignoreWarning(png_structp, png_const_charp) {}

// libpng has handed out the last row (of the last pass) once it reads on.
bool everyRowOut(png_structp png, const Decoding& decoding) {
  constexpr int kPasses = 7;
  return decoding.interlaced ? png_get_current_pass_number(png) >= kPasses
                             : png_get_current_row_number(png) >= decoding.height;
}

void readFromSource(png_structp png, png_bytep out, png_size_t length) {
  Decoding& decoding = decodingOf(png);
  // What follows the last row (the rest of the compressed stream, the closing chunks) changes no
  // pixel.
  if (decoding.reading && everyRowOut(png, decoding)) stop(png, Fault::EVERY_ROW_OUT);
  if (decoding.deadline->passed()) stop(png, Fault::TOO_SLOW);
  if (!decoding.source->take(out, length)) stop(png, Fault::ENDS_EARLY);
}

// Once every row is out, from the jump back or the loop's end.
void handOverLast(const Decoding& decoding, PictureBands& bands) {
  if (decoding.interlaced) {
    bands.band(0, int(decoding.height), decoding.pixels);
  } else {
    bands.band(int(decoding.height) - 1, 1, decoding.pixels);
  }
}

// Plain C state only between setjmp and longjmp: nothing here has a destructor to skip.
bool decode(Decoding& decoding, int maxSide, PictureBands& bands) {
  png_structp png = decoding.png;
  png_infop info = decoding.info;
  if (setjmp(png_jmpbuf(png)) != 0) {
    if (decoding.fault != Fault::EVERY_ROW_OUT) return false;
    handOverLast(decoding, bands);
    return true;
  }
  png_set_user_limits(png, png_uint_32(maxSide), png_uint_32(maxSide));
  png_set_chunk_cache_max(png, kMaxChunks);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_set_read_fn(png, &decoding, readFromSource);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  decoding.height = png_get_image_height(png, info);
  decoding.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
  // Whatever the kind of PNG: 8 bits a channel, alpha, blue first (ARGB as little-endian words).
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != std::size_t(width) * 4) return false;
  const std::size_t rows = decoding.interlaced ? decoding.height : 1;
  decoding.pixels = static_cast<std::uint32_t*>(std::malloc(std::size_t(width) * 4 * rows));
  if (decoding.pixels == nullptr) return false;
  bands.begin(int(width), int(decoding.height));
  decoding.reading = true;
  if (decoding.interlaced) {
    decoding.rows = static_cast<png_bytepp>(std::malloc(rows * sizeof(png_bytep)));
    if (decoding.rows == nullptr) return false;
    for (std::size_t y = 0; y < rows; ++y) {
      decoding.rows[y] = reinterpret_cast<png_bytep>(decoding.pixels + y * width);
    }
    png_read_image(png, decoding.rows);
  } else {
    for (png_uint_32 y = 0; y + 1 < decoding.height; ++y) {
      png_read_row(png, reinterpret_cast<png_bytep>(decoding.pixels), nullptr);
      bands.band(int(y), 1, decoding.pixels);
    }
    png_read_row(png, reinterpret_cast<png_bytep>(decoding.pixels), nullptr);
  }
  handOverLast(decoding, bands);
  return true;
}

std::string describe(const Decoding& decoding, const DecodeLimits& limits) {
  switch (decoding.fault) {
    case Fault::ENDS_EARLY:
      return "ends early";
    case Fault::TOO_SLOW:
      return "takes more than " + std::to_string(limits.timeLimit.count()) + " ms to decode";
    case Fault::LIBRARY:
      return std::string("cannot be decoded: ") + decoding.message;
    default:
      return "cannot be decoded";
  }
}

bool readFrom(Source& source, const DecodeLimits& limits, PictureBands& bands, std::string* why) {
  const DecodeDeadline deadline(limits.timeLimit);
  Decoding decoding;
  decoding.source = &source;
  decoding.deadline = &deadline;
  decoding.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, jumpBack, ignoreWarning);
  if (decoding.png != nullptr) decoding.info = png_create_info_struct(decoding.png);
  const bool read = decoding.info != nullptr && decode(decoding, limits.maxSide, bands);
  png_destroy_read_struct(&decoding.png, &decoding.info, nullptr);
  std::free(decoding.rows);
  std::free(decoding.pixels);
  if (!read && why) *why = describe(decoding, limits);
  return read;
}

}  // namespace

bool PngRows::read(const unsigned char* data, std::size_t size, const DecodeLimits& limits,
                   PictureBands& bands, std::string* why) {
  if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
    if (why) *why = "is not a PNG picture";
    return false;
  }
  MemorySource source(data, size);
  return readFrom(source, limits, bands, why);
}

bool PngRows::read(int fd, std::size_t maxBytes, const DecodeLimits& limits, PictureBands& bands,
                   std::string* why) {
  auto source = std::make_unique<FileSource>(fd, maxBytes);
  return readFrom(*source, limits, bands, why);
}

}  // namespace fl

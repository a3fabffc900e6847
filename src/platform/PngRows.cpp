/*
 * Feeds libpng from memory or from a file descriptor through a small Source interface, and hands
 * each decoded row to PictureBands as a one-row band. A libpng error long-jumps back into
 * decode(), which then returns false. readFrom() afterwards destroys the libpng structs and frees
 * the row buffer that Decoding holds. The memory entry checks the PNG signature itself; the file
 * entry leaves that to libpng's header read.
 */
#include "platform/PngRows.h"

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
    // offset_ never exceeds size_, so this subtraction cannot wrap; a request past the end takes
    // nothing.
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
  // left_ counts the bytes that may still be read from fd.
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
      // Never asks for more than left_. With maxBytes 100000 the reads ask for 65536, then 34464,
      // then 0, which returns 0 and ends the source.
      const ssize_t count = ::read(fd_, block_, std::min(sizeof block_, left_));
      if (count < 0 && errno == EINTR) continue;
      // End of file, a read error or reaching the byte limit all end the source.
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

// A source that runs short becomes a libpng error, which long-jumps back into decode().
void readFromSource(png_structp png, png_bytep out, png_size_t length) {
  if (!static_cast<Source*>(png_get_io_ptr(png))->take(out, length)) {
    png_error(png, "the picture ends early");
  }
}

// Installed as libpng's error handler; the message is dropped and control lands at the setjmp in
// decode().
[[noreturn]] void jumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }

void ignoreWarning(png_structp, png_const_charp) {}

// What the error path frees; in memory, not in registers the jump would leave undefined.
struct Decoding {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::uint32_t* row = nullptr;
};

// Plain C state only between setjmp and longjmp: nothing here has a destructor to skip.
bool decode(Decoding& decoding, Source& source, int maxSide, PictureBands& bands) {
  png_structp png = decoding.png;
  png_infop info = decoding.info;
  // Every png_error raised from here on returns here with a nonzero value.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_read_fn(png, &source, readFromSource);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // Interlaced rows arrive in passes, so a row could not be handed over as it is read. Empty or
  // oversized pictures are refused before any row buffer is allocated.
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
  // After the transforms each pixel must be four bytes; any other layout is refused so the row
  // buffer cannot be overrun.
  if (png_get_rowbytes(png, info) != std::size_t(width) * 4) return false;
  // Kept in decoding rather than a local, so readFrom() frees it after a jump too.
  decoding.row = static_cast<std::uint32_t*>(std::malloc(std::size_t(width) * 4));
  if (decoding.row == nullptr) return false;
  bands.begin(int(width), int(height));
  for (png_uint_32 y = 0; y < height; ++y) {
    png_read_row(png, reinterpret_cast<png_bytep>(decoding.row), nullptr);
    // Each row is passed as its own band from the same buffer, which the next row overwrites.
    bands.band(int(y), 1, decoding.row);
  }
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

namespace {

bool readFrom(Source& source, int maxSide, PictureBands& bands) {
  Decoding decoding;
  // Errors go to jumpBack, and warnings are ignored.
  decoding.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignoreWarning);
  if (decoding.png == nullptr) return false;
  decoding.info = png_create_info_struct(decoding.png);
  const bool read = decoding.info != nullptr && decode(decoding, source, maxSide, bands);
  png_destroy_read_struct(&decoding.png, &decoding.info, nullptr);
  std::free(decoding.row);
  return read;
}

}  // namespace

bool PngRows::read(const unsigned char* data, std::size_t size, int maxSide, PictureBands& bands) {
  // Needs at least the eight signature bytes, and they must match.
  if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  MemorySource source(data, size);
  return readFrom(source, maxSide, bands);
}

bool PngRows::read(int fd, std::size_t maxBytes, int maxSide, PictureBands& bands) {
  // Built on the heap because the source carries a 64 KiB block.
  auto source = std::make_unique<FileSource>(fd, maxBytes);
  return readFrom(*source, maxSide, bands);
}

}  // namespace fl

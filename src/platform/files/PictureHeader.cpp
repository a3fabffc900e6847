/*
 * Reads a picture's format and size from its first bytes without decoding it. read tries the PNG
 * layout first and falls back to walking JPEG markers; either gives nothing when the bytes run out
 * or do not fit.
 */
#include "platform/files/PictureHeader.h"

#include <cstring>

namespace fl {

namespace {

// Reads count bytes as one big-endian number. count is 2 or 4 here, so the value fits in 32 bits.
unsigned long bigEndian(const unsigned char* bytes, int count) {
  unsigned long value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | bytes[i];
  return value;
}

std::optional<PictureHeader> readPng(const unsigned char* data, std::size_t size) {
  static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // The signature, then the IHDR chunk: length, type, width, height.
  if (size < 24 || std::memcmp(data, kSignature, sizeof kSignature) != 0 ||
      std::memcmp(data + 12, "IHDR", 4) != 0) {
    return std::nullopt;
  }
  // Width is at offset 16 and height at 20: after the 8 signature bytes come the chunk's 4-byte
  // length and its 4-byte type.
  return PictureHeader{PictureHeader::Format::PNG, static_cast<long>(bigEndian(data + 16, 4)),
                       static_cast<long>(bigEndian(data + 20, 4))};
}

bool isStartOfFrame(unsigned char marker) {
  // SOF0 to SOF15, but C4 (Huffman tables), C8 (reserved) and CC (arithmetic coding).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> readJpeg(const unsigned char* data, std::size_t size) {
  if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  // Each segment is FF, the marker, then a 2-byte length that counts itself. For example, a
  // segment at 2 with length 16 moves at to 20.
  while (at + 4 <= size) {
    if (data[at] != 0xFF) return std::nullopt;
    const unsigned char marker = data[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
    const std::size_t length = bigEndian(data + at + 2, 2);
    if (isStartOfFrame(marker)) {
      if (length < 7 || at + 9 > size) return std::nullopt;
      // A frame segment holds a precision byte at at+4, then the height at at+5 and the width at
      // at+7. The at+9 check keeps both in range.
      return PictureHeader{PictureHeader::Format::JPEG,
                           static_cast<long>(bigEndian(data + at + 7, 2)),
                           static_cast<long>(bigEndian(data + at + 5, 2))};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::read(const unsigned char* data, std::size_t size) {
  if (data == nullptr) return std::nullopt;
  if (auto png = readPng(data, size)) return png;
  return readJpeg(data, size);
}

}  // namespace fl

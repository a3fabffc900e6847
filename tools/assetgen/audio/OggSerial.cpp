/*
 * Rewrites every Ogg page in a byte buffer with one serial number and a fresh checksum. stamp
 * walks the pages back to back, working out each page's length from its segment table, and
 * recomputes each page's checksum through checksum. checksum reads from a 256-entry table built
 * once, on first use. A page's checksum covers the page with its own checksum field set to zero,
 * so stamp clears that field before hashing.
 */
#include "audio/OggSerial.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace assetgen::audio {

namespace {

constexpr std::size_t kHeaderSize = 27;
constexpr std::size_t kSerialOffset = 14;
constexpr std::size_t kChecksumOffset = 22;
constexpr std::size_t kSegmentCountOffset = 26;

// The function-local static builds the table only once. Each entry is its byte moved into the top
// eight bits, then put through eight shift-and-xor steps with the polynomial.
const std::array<std::uint32_t, 256>& crcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> result{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t value = i << 24;
      for (int bit = 0; bit < 8; ++bit) {
        value = (value & 0x80000000u) ? (value << 1) ^ 0x04c11db7u : value << 1;
      }
      result[i] = value;
    }
    return result;
  }();
  return table;
}

void putLittleEndian(unsigned char* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

std::uint32_t OggSerial::checksum(const unsigned char* data, std::size_t size) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // The CRC is processed most significant byte first: the top byte of crc, xored with the next
    // input byte, picks the table entry. Empty input returns 0.
    crc = (crc << 8) ^ crcTable()[((crc >> 24) ^ data[i]) & 0xffu];
  }
  return crc;
}

void OggSerial::stamp(std::vector<unsigned char>& bytes, std::uint32_t serial) {
  std::size_t page = 0;
  while (page < bytes.size()) {
    // Each page must begin with the "OggS" capture pattern and leave room for a full 27-byte
    // header. Otherwise this throws and names the byte offset.
    if (bytes.size() - page < kHeaderSize || std::memcmp(&bytes[page], "OggS", 4) != 0) {
      throw std::runtime_error("Ogg stream: no page at byte " + std::to_string(page));
    }
    const std::size_t segments = bytes[page + kSegmentCountOffset];
    if (bytes.size() - page < kHeaderSize + segments) {
      throw std::runtime_error("Ogg stream: truncated page header");
    }
    // A page is its header, plus one lacing byte per segment, plus the sum of those lacing values.
    // With segments 255 and 10, that is 27 + 2 + 265 = 294 bytes.
    std::size_t size = kHeaderSize + segments;
    for (std::size_t s = 0; s < segments; ++s) size += bytes[page + kHeaderSize + s];
    if (bytes.size() - page < size) throw std::runtime_error("Ogg stream: truncated page");
    putLittleEndian(&bytes[page + kSerialOffset], serial);
    // This zeroing must come first, because the checksum is taken over the page including its own
    // field.
    putLittleEndian(&bytes[page + kChecksumOffset], 0);
    putLittleEndian(&bytes[page + kChecksumOffset], checksum(&bytes[page], size));
    page += size;
  }
}

}  // namespace assetgen::audio

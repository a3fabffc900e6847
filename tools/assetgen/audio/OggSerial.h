#pragma once

#include <cstdint>
#include <vector>

namespace assetgen::audio {

// The encoder gives every Ogg stream a random serial number; writing a fixed one into every
// page (with the page checksum recomputed) makes the same sound encode to the same bytes.
class OggSerial {
 public:
  // Throws std::runtime_error when bytes is not a sequence of whole Ogg pages.
  static void stamp(std::vector<unsigned char>& bytes, std::uint32_t serial);

  // The Ogg page checksum: CRC-32 with polynomial 0x04c11db7, initial value 0, unreflected.
  static std::uint32_t checksum(const unsigned char* data, std::size_t size);
};

}  // namespace assetgen::audio

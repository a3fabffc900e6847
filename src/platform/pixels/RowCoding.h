#pragma once

#include <cstdint>
#include <vector>

namespace fl {

// How a packed row keeps its pixels when that takes less memory than keeping them one by one:
// as stretches, each a word of header (the clear pixels before it, how many pixels it covers,
// whether it is one pixel repeated) followed by its pixels, or by the one pixel it repeats. The
// scenery's flat skies, sands and light shafts shrink to a fraction, and the blender fills a
// repeated pixel instead of reading it again and again.
class RowCoding {
 public:
  // A run of one pixel at least this long is kept once.
  static constexpr int MIN_RUN = 16;
  // Clear pixels at least this many are skipped.
  static constexpr int MIN_GAP = 8;
  // Wider rows are kept as they are: a header counts at most this many pixels.
  static constexpr int MAX_WIDTH = 0x7FFF;

  struct Header {
    int gap = 0;
    int count = 0;
    bool repeated = false;
  };
  static std::uint32_t write(const Header& header) {
    return (header.repeated ? 0x80000000u : 0u) | std::uint32_t(header.gap) << 16 |
           std::uint32_t(header.count);
  }
  static Header read(std::uint32_t header) {
    return {int((header >> 16) & 0x7FFFu), int(header & 0xFFFFu), (header >> 31) != 0};
  }

  // Codes `count` pixels, the first and the last not clear, into `words`. False, with `words`
  // empty, when coding would save nothing: the pixels are then better kept as they are.
  static bool code(const std::uint32_t* argb, int count, std::vector<std::uint32_t>& words);
};

}  // namespace fl

#pragma once

#include <cstdint>

namespace fl {

// A soft outline around what an object draws, in the given colour.
struct GlowFilter {
  std::uint32_t color = 0xFF0000;
  double alpha = 1.0;
  double blurX = 6.0;
  double blurY = 6.0;
  double strength = 2.0;
  int quality = 1;
};

}  // namespace fl

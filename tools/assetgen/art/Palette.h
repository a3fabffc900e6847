#pragma once

#include <array>

#include "paint/Rgb.h"

namespace assetgen::art {

// One ball colour: the shades the ball painters build their light from.
struct BallColor {
  Rgb base;
  Rgb light;
  Rgb dark;
};

// The seven ball colours in the order of their names in core/AssetNames.h (1 red ... 7 purple).
const std::array<BallColor, 7>& ballColors();

}  // namespace assetgen::art

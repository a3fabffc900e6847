#pragma once

#include <array>
#include <string>

#include "paint/Rgb.h"

namespace assetgen::art {

// One ball colour: its tile-name part and the shades the ball painters build their light from.
struct BallColor {
  std::string name;
  Rgb base;
  Rgb light;
  Rgb dark;
};

// The seven ball colours in the game's colour order (1 red ... 7 purple).
const std::array<BallColor, 7>& ballColors();

}  // namespace assetgen::art

#pragma once

#include <array>

#include "paint/CairoHandles.h"

namespace assetgen::art {

// The sizes a desktop asks for in the hicolor theme, and those the window carries itself.
inline constexpr std::array<int, 8> kAppIconSizes = {16, 24, 32, 48, 64, 128, 256, 512};
inline constexpr std::array<int, 4> kWindowIconSizes = {16, 32, 48, 64};

// The game's icon at `size` pixels square: a rounded board cell holding a line of three balls of
// one colour; below 48 pixels a single ball, which still reads as a ball at 16.
SurfacePtr paintAppIcon(int size);

}  // namespace assetgen::art

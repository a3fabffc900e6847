#pragma once

#include "paint/CairoHandles.h"
#include "paint/TitleFont.h"

namespace assetgen::art {

inline constexpr int kLoadingWidth = 1024;
inline constexpr int kLoadingHeight = 600;

// The title picture shown while the game loads: the title, seven balls and "loading...".
SurfacePtr paintLoadingPicture(const TitleFont& font);

}  // namespace assetgen::art

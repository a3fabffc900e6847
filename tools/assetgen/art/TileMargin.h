#pragma once

namespace assetgen::art {

// Transparent pixels a piece keeps at each edge of its tile, so that nothing is cut flat at the
// border, even when the tile turns or is scaled with smoothing.
inline constexpr double kTileMargin = 2.0;

}  // namespace assetgen::art

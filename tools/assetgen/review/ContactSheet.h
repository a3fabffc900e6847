#pragma once

#include <vector>

#include "atlas/RenderedAtlas.h"

namespace assetgen {

// A review sheet: every tile of every atlas on a checkered ground, with its name underneath.
SurfacePtr makeContactSheet(const std::vector<RenderedAtlas>& atlases);

}  // namespace assetgen

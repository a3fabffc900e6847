#pragma once

#include <filesystem>
#include <vector>

#include "atlas/RenderedAtlas.h"

namespace assetgen {

// Mock game screens for judging contrast: each theme's background with the board, balls, marker,
// burst, banner and a part-filled bottle laid out as the game lays them out. Writes one PNG per
// theme into `folder`.
void writePreviews(const std::vector<RenderedAtlas>& atlases, const std::filesystem::path& folder);

}  // namespace assetgen

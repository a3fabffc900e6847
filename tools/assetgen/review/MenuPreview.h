#pragma once

#include <filesystem>
#include <vector>

#include "atlas/RenderedAtlas.h"

namespace assetgen {

// Mock menu screens for review: the intro, language and main screens over a few theme
// backgrounds at 1024x600 and 1920x1080, laid out and scaled as the game does (captions are
// left out: the game writes them), and a strip of each how-to hint's frames.
void writeMenuPreviews(const std::vector<RenderedAtlas>& atlases,
                       const std::filesystem::path& folder);

}  // namespace assetgen

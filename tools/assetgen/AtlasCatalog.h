#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "atlas/Atlas.h"

namespace assetgen {

// What the painters read besides their own code.
struct ArtSources {
  std::optional<std::filesystem::path> font;   // the display font, for the logo and the title
  std::optional<std::filesystem::path> icons;  // the pictogram package's icons folder
  std::optional<std::filesystem::path> flags;  // the flag package's folder of 4:3 flags
};

// Every atlas of the game with every tile in it: the one place to add a tile or an atlas.
std::vector<Atlas> gameAtlases(const ArtSources& sources);

// The how-to hints: an atlas of frames for each, shown by the game as a library movie clip.
std::vector<Atlas> hintAtlases(const ArtSources& sources);

}  // namespace assetgen

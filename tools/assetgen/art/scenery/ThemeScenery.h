#pragma once

#include <string>

#include "atlas/Atlas.h"

namespace assetgen::art {

// Adds a theme's scenery tiles (every picture its theme class shows besides "back") to the
// theme's atlas. Tile sizes are design pixels of the 1024 x 600 screen.
void addThemeScenery(Atlas& atlas, const std::string& themeId);

}  // namespace assetgen::art

#pragma once

#include <vector>

#include "atlas/Atlas.h"

namespace assetgen {

// Every atlas of the game with every tile in it: the one place to add a tile or an atlas.
std::vector<Atlas> gameAtlases();

}  // namespace assetgen

#pragma once

#include <string>
#include <vector>

#include "atlas/Atlas.h"
#include "atlas/ShelfPacker.h"
#include "paint/CairoHandles.h"

namespace assetgen {

struct RenderedTile {
  std::string name;
  SurfacePtr picture;
  PackedRect place;
};

// An atlas after drawing and packing: each tile's own picture and the packed sheet.
struct RenderedAtlas {
  const Atlas* atlas = nullptr;
  std::vector<RenderedTile> tiles;
  SurfacePtr sheet;

  const RenderedTile* find(const std::string& name) const;
};

// Draws every tile of an atlas and packs them into one picture.
RenderedAtlas renderAtlas(const Atlas& atlas);

}  // namespace assetgen

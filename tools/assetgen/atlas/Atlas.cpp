/*
 * Collects tile requests for one atlas and derives its symbol and picture path from the id.
 * Drawing happens later, so `add` only checks and stores the painter.
 */
#include "atlas/Atlas.h"

#include <stdexcept>
#include <utility>

#include "core/AssetNames.h"
#include "output/AssetPaths.h"

namespace assetgen {

Atlas::Atlas(std::string id, std::string descriptionPath)
    : id_(std::move(id)), descriptionPath_(std::move(descriptionPath)) {}

Atlas& Atlas::add(std::string name, int width, int height, TilePainter paint) {
  // Sizes must be positive and names unique within the atlas. Both checks throw before anything is
  // stored.
  if (width <= 0 || height <= 0) throw std::invalid_argument("empty tile " + name);
  for (const auto& tile : tiles_) {
    if (tile.name == name) throw std::invalid_argument("tile " + name + " added twice to " + id_);
  }
  tiles_.push_back({std::move(name), width, height, std::move(paint)});
  return *this;
}

Atlas& Atlas::shareIdenticalTiles() {
  shareIdentical_ = true;
  return *this;
}

std::string Atlas::symbol() const { return tavrin::core::assets::symbolOf(id_); }

std::string Atlas::picturePath() const {
  return std::string(paths::kImageLibrary) + "/" + id_ + ".png";
}

}  // namespace assetgen

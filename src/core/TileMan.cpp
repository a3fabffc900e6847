/*
 * Cuts an atlas into named tile bitmaps once, at construction, and afterwards hands out the shared
 * tiles by name.
 */
#include "core/TileMan.h"

#include "core/AtlasCut.h"

namespace tavrin::core {

TileMan::TileMan(const std::string& imageId, const std::string& xmlId)
    : TileMan(AtlasCut::read(AtlasCut::locate(imageId, xmlId))) {}

TileMan::TileMan(AtlasCut&& cut) : tiles_(cut.makeTiles()) {}

bool TileMan::exists(const std::string& name) const { return tiles_.count(name) != 0; }

std::shared_ptr<fl::BitmapData> TileMan::get(const std::string& name) const {
  const auto found = tiles_.find(name);
  return found == tiles_.end() ? nullptr : found->second;
}

}  // namespace tavrin::core

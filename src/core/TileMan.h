#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/BitmapData.h"

namespace tavrin::core {

// An atlas: one picture and its description, cut once into a bitmap per named tile. Items
// show tiles by name and share the cut bitmaps.
class TileMan {
 public:
  TileMan(const std::string& imageId, const std::string& xmlId);

  bool exists(const std::string& name) const;
  // The tile's pixels, or null.
  std::shared_ptr<fl::BitmapData> get(const std::string& name) const;

  std::unordered_map<std::string, std::shared_ptr<fl::BitmapData>> _tiles;

 private:
  void cut(const fl::BitmapData& atlas, const std::string& description, const std::string& xmlId);
};

}  // namespace tavrin::core

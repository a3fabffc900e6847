#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/display/BitmapData.h"

namespace tavrin::core {

class AtlasCut;

// An atlas: one picture and its description, cut once into a bitmap per named tile. Items
// show tiles by name and share the cut bitmaps. The atlas is cut as its rows are decoded: the
// whole of it, the largest picture, was the peak of the program's memory.
class TileMan {
 public:
  // A description that is missing or not XML, or a picture that is missing or does not decode,
  // throws fl::DamagedInstallation, naming the file.
  TileMan(const std::string& imageId, const std::string& xmlId);
  // The tiles of an atlas read already (perhaps on another thread).
  explicit TileMan(AtlasCut&& cut);

  bool exists(const std::string& name) const;
  // The tile's pixels, or null.
  std::shared_ptr<fl::BitmapData> get(const std::string& name) const;
  // Every tile by name.
  const std::unordered_map<std::string, std::shared_ptr<fl::BitmapData>>& tiles() const {
    return tiles_;
  }

 private:
  std::unordered_map<std::string, std::shared_ptr<fl::BitmapData>> tiles_;
};

}  // namespace tavrin::core

// A generated atlas as the asset checks read it: its description and its decoded picture.
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "core/AssetNames.h"

#include "support/GameDir.h"

namespace asset_checks {

namespace names = tavrin::core::assets;

using testing_support::kGameDir;

struct Rect {
  long x, y, width, height;
};

class AtlasFile {
 public:
  // id: the atlas's id in the shared name list, e.g. "board", "red".
  explicit AtlasFile(const std::string& id)
      : AtlasFile(descriptionOf(id), std::filesystem::path(names::IMAGE_LIBRARY) / (id + ".png")) {}
  // An atlas named by its description and picture, relative to the game folder.
  AtlasFile(const std::filesystem::path& description, const std::filesystem::path& picture) {
    if (!description.empty()) parsed_ = document_.load_file((kGameDir / description).c_str());
    Picture raw(IMG_Load((kGameDir / picture).c_str()));
    if (raw) picture_.reset(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }

  bool parsed() const { return static_cast<bool>(parsed_); }
  const SDL_Surface* picture() const { return picture_.get(); }

  // Tiles by their stored name: the part of the name before its first ".".
  std::map<std::string, Rect> tiles() const {
    std::map<std::string, Rect> tiles;
    for (const auto& node : document_.document_element().children("SubTexture")) {
      const std::string name = node.attribute("name").as_string();
      tiles[name.substr(0, name.find('.'))] = {
          node.attribute("x").as_int(-1), node.attribute("y").as_int(-1),
          node.attribute("width").as_int(-1), node.attribute("height").as_int(-1)};
    }
    return tiles;
  }

  pugi::xml_node root() const { return document_.document_element(); }

  // Red, green, blue and alpha of a pixel of the picture.
  std::array<unsigned char, 4> pixel(long x, long y) const {
    const auto* p =
        static_cast<const unsigned char*>(picture_->pixels) + y * picture_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

  bool hasVisiblePixel(const Rect& r) const {
    for (long y = r.y; y < r.y + r.height; ++y) {
      for (long x = r.x; x < r.x + r.width; ++x) {
        if (pixel(x, y)[3] != 0) return true;
      }
    }
    return false;
  }

 private:
  static std::string descriptionOf(const std::string& id) {
    for (const auto& atlas : names::atlases()) {
      if (atlas.id == id) return atlas.description;
    }
    return {};
  }

  struct SurfaceRelease {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  };
  using Picture = std::unique_ptr<SDL_Surface, SurfaceRelease>;

  pugi::xml_document document_;
  pugi::xml_parse_result parsed_;
  Picture picture_;
};

// Each atlas is read and decoded once for all the checks.
inline const AtlasFile& atlasFile(const std::string& id) {
  static std::map<std::string, AtlasFile> files;
  return files.try_emplace(id, id).first->second;
}

}  // namespace asset_checks

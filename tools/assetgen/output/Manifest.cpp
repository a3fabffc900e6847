/*
 * Keeps a sorted set of asset paths, so adding one twice lists it once, and writes them as JSON,
 * each with its path as id and a kind taken from its extension and folder.
 */
#include "output/Manifest.h"

#include <nlohmann/json.hpp>

namespace assetgen {

namespace {

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool startsWith(const std::string& text, const std::string& prefix) {
  // A text shorter than the prefix compares unequal, so it gives false.
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

void Manifest::add(const std::string& path) { paths_.insert(path); }

std::string Manifest::typeOf(const std::string& path) {
  // Extensions are matched case-sensitively: "a.PNG" falls through to TEXT.
  if (endsWith(path, ".png") || endsWith(path, ".jpg")) return "IMAGE";
  if (endsWith(path, ".ttf")) return "FONT";
  // For example music/theme.ogg is MUSIC, while sfx/click.ogg is SOUND.
  if (endsWith(path, ".ogg")) return startsWith(path, "music/") ? "MUSIC" : "SOUND";
  return "TEXT";
}

std::string Manifest::toJson() const {
  nlohmann::ordered_json assets = nlohmann::ordered_json::array();
  for (const auto& path : paths_) {
    assets.push_back({{"id", path}, {"path", path}, {"type", typeOf(path)}});
  }
  return nlohmann::ordered_json{{"assets", assets}}.dump(2) + "\n";
}

}  // namespace assetgen

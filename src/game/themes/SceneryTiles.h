#pragma once

#include <string>
#include <string_view>
#include <vector>

// Tile names of the themes' scenery, shared by the theme classes and the asset generator, so
// that a picture the code asks for is always a picture the generator draws. Header only: the
// generator includes it without the game's libraries.
namespace tavrin::game::themes::scenery {

inline constexpr const char* BACK = "back";

inline constexpr const char* SAND = "sand";
inline constexpr int SAND_FRAMES = 4;

inline constexpr const char* BOAT0 = "boat0";
inline constexpr const char* BOAT1 = "boat1";

inline constexpr const char* TOP = "top";
inline constexpr const char* GALAXY = "galaxy";
inline constexpr const char* STAR = "star";
inline constexpr const char* METEOR = "meteor";
inline constexpr const char* BOTTOM = "bottom";

inline constexpr const char* TREE = "tree";
inline constexpr const char* TREE_LEAVES0 = "tree_leaves0";
inline constexpr const char* TREE_LEAVES1 = "tree_leaves1";
inline constexpr const char* LEAF = "leaf";
inline constexpr int LEAF_FRAMES = 2;

inline constexpr const char* CLOUD0 = "cloud0";
inline constexpr const char* CLOUD1 = "cloud1";
inline constexpr const char* TREE_LEFT = "tree_left";
inline constexpr const char* LEAVES = "leaves";
inline constexpr int LEAVES_FRAMES = 6;
inline constexpr const char* TREE_RIGHT = "tree_right";

inline constexpr const char* WAVES_UP = "up";
inline constexpr const char* WAVES_DOWN = "down";
inline constexpr int WAVE_FRAMES = 6;
inline constexpr const char* FISH0 = "fish0";
inline constexpr const char* FISH1 = "fish1";
inline constexpr const char* RAYS0 = "rays0";
inline constexpr const char* RAYS1 = "rays1";

inline constexpr const char* STARS0 = "stars0";
inline constexpr const char* STARS1 = "stars1";
inline constexpr const char* CLOUD = "cloud";

// The names of an animation's frames: base0, base1, ...
inline std::vector<std::string> frameNames(std::string_view base, int frames) {
  std::vector<std::string> names;
  for (int i = 0; i < frames; ++i) names.push_back(std::string(base) + std::to_string(i));
  return names;
}

// Every scenery tile a theme's code asks for, the background included; empty for an unknown id.
inline std::vector<std::string> tilesOf(std::string_view themeId) {
  auto with = [](std::vector<std::string> names, std::vector<std::string> more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
  };
  if (themeId == "yellow") return with({BACK}, frameNames(SAND, SAND_FRAMES));
  if (themeId == "red") return {BACK, BOAT0, BOAT1};
  if (themeId == "purple") return {TOP, GALAXY, STAR, METEOR, BOTTOM};
  if (themeId == "orange")
    return with({BACK, TREE, TREE_LEAVES0, TREE_LEAVES1}, frameNames(LEAF, LEAF_FRAMES));
  if (themeId == "green")
    return with({BACK, CLOUD0, CLOUD1, TREE_LEFT, TREE_RIGHT}, frameNames(LEAVES, LEAVES_FRAMES));
  if (themeId == "cyan") {
    return with(with({BACK, FISH0, FISH1, RAYS0, RAYS1}, frameNames(WAVES_UP, WAVE_FRAMES)),
                frameNames(WAVES_DOWN, WAVE_FRAMES));
  }
  if (themeId == "blue") return {BACK, STARS0, STARS1, CLOUD};
  return {};
}

}  // namespace tavrin::game::themes::scenery

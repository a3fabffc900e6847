// Checks of the image library description and the asset list written beside the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/AssetNames.h"

namespace {

const std::filesystem::path kGameDir = VESTREL_GAME_DIR;

nlohmann::json readJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

std::string expectedType(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  if (extension == ".png") return "IMAGE";
  if (extension == ".ttf") return "FONT";
  if (extension == ".ogg") return path.starts_with("music/") ? "MUSIC" : "SOUND";
  return "TEXT";
}

TEST(AssetLibrary, NamesEveryAtlasPictureAsAnExistingImage) {
  const auto library = readJson(kGameDir / "libraries/img1024x600.json");
  ASSERT_TRUE(library.is_object());
  EXPECT_EQ(library.value("name", ""), "img1024x600");
  const auto& symbols = library["symbols"];
  for (const auto& atlas : tavrin::core::assets::atlases()) {
    const std::string symbol = tavrin::core::assets::symbolOf(atlas.id);
    ASSERT_TRUE(symbols.contains(symbol)) << symbol;
    EXPECT_EQ(symbols[symbol].value("type", ""), "image") << symbol;
  }
  for (const auto& [name, symbol] : symbols.items()) {
    const std::string path = symbol.value("path", "");
    EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir / path)) << name << " -> " << path;
  }
}

TEST(AssetManifest, ListsExactlyTheFilesThatExistWithTheirKinds) {
  const auto manifest = readJson(kGameDir / "manifest");
  ASSERT_TRUE(manifest.is_object());
  std::set<std::string> listed;
  for (const auto& asset : manifest["assets"]) {
    const std::string path = asset.value("path", "");
    const std::string type = asset.value("type", "");
    EXPECT_EQ(asset.value("id", ""), path);
    EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir / path)) << path;
    EXPECT_EQ(type, expectedType(path)) << path;
    listed.insert(path);
  }
  EXPECT_TRUE(listed.count("fonts/ruslan.ttf"));
  EXPECT_TRUE(listed.count("libraries/img1024x600.json"));
  // Every picture and description the generator wrote is listed, so the game can find it.
  for (const char* folder : {"img1024x600", "xml1024x600"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kGameDir / folder)) {
      if (!entry.is_regular_file()) continue;
      const std::string path = std::filesystem::relative(entry.path(), kGameDir).string();
      EXPECT_TRUE(listed.count(path)) << path << " is not in the manifest";
    }
  }
}

}  // namespace

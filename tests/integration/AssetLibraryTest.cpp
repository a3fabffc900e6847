// Checks of the image library description and the asset list written beside the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "AtlasFile.h"
#include "core/AssetNames.h"
#include "core/ClipLibrary.h"
#include "platform/display/MovieClip.h"
#include "platform/window/Assets.h"
#include "support/GameDir.h"

namespace {

using testing_support::kGameDir;

// Parses without exceptions: a missing file gives an empty stream, and both that and malformed
// text come back as a discarded value, so the callers' is_object() assertions fail instead of the
// test throwing.
nlohmann::json readJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Maps a path to the kind the manifest must give it, by extension alone and case-sensitively:
// "music/a.ogg" gives MUSIC, "sounds/a.ogg" gives SOUND, "fonts/ruslan.ttf" gives FONT, and
// ".json" or ".xml" fall through to TEXT.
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
  // Every atlas in the shared name list must appear as an image symbol; the second loop then
  // checks the file of every symbol, clips included.
  for (const auto& atlas : tavrin::core::assets::atlases()) {
    const std::string symbol = tavrin::core::assets::symbolOf(atlas.id);
    ASSERT_TRUE(symbols.contains(symbol)) << symbol;
    EXPECT_EQ(symbols[symbol].value("type", ""), "image") << symbol;
  }
  for (const auto& [name, symbol] : symbols.items()) {
    // A symbol without a path yields "", and the game folder itself is no regular file, so such a
    // symbol fails as well.
    const std::string path = symbol.value("path", "");
    EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir / path)) << name << " -> " << path;
  }
}

// A hint is a movie clip: frames symbol0 ... symbol<N-1> of its own atlas, all of one size so
// that the clip does not jump, each drawn, and more than one picture among them.
TEST(AssetLibrary, HoldsEveryHowToHintAsALoopingClipOfEqualFrames) {
  const auto library = readJson(kGameDir / "libraries/img1024x600.json");
  ASSERT_TRUE(library.is_object());
  for (int length : tavrin::core::assets::hint::LINE_LENGTHS) {
    const std::string symbol = tavrin::core::assets::hintSymbol(length);
    ASSERT_TRUE(library["symbols"].contains(symbol)) << symbol;
    const auto& clip = library["symbols"][symbol];
    EXPECT_EQ(clip.value("type", ""), "movieclip") << symbol;
    const int frames = clip.value("frames", 0);
    // A missing count reads as 0; one frame would not animate, so at least two are required.
    ASSERT_GT(frames, 1) << symbol;
    // Opened by its own description and picture paths rather than by atlas id, since each hint has
    // its own atlas; an empty description leaves parsed() false.
    const asset_checks::AtlasFile file(clip.value("description", ""), clip.value("path", ""));
    ASSERT_TRUE(file.parsed()) << symbol;
    ASSERT_NE(file.picture(), nullptr) << symbol;
    // Many graphics drivers take no longer texture.
    EXPECT_LE(std::max(file.picture()->w, file.picture()->h), 4096) << symbol;
    const auto tiles = file.tiles();
    EXPECT_EQ(tiles.size(), static_cast<std::size_t>(frames)) << symbol;
    // Distinct tile origins: if every frame pointed at one place, the set would hold a single
    // entry.
    std::set<std::pair<long, long>> pictures;
    for (int frame = 0; frame < frames; ++frame) {
      const std::string name = tavrin::core::assets::frameTile(symbol, frame);
      ASSERT_TRUE(tiles.count(name)) << name;
      const auto& r = tiles.at(name);
      // At frame 0 the assertion above has just proved this tile exists, so at() cannot throw on
      // later frames; frame 0 compares with itself.
      const auto& first = tiles.at(tavrin::core::assets::frameTile(symbol, 0));
      EXPECT_EQ(r.width, first.width) << name;
      EXPECT_EQ(r.height, first.height) << name;
      // Asserted rather than expected, because hasVisiblePixel reads pixel memory with no bounds
      // check of its own.
      ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= file.picture()->w &&
                  r.y + r.height <= file.picture()->h)
          << name << " reaches outside the picture";
      EXPECT_TRUE(file.hasVisiblePixel(r)) << name << " is empty";
      pictures.insert({r.x, r.y});
    }
    EXPECT_GT(pictures.size(), 1u) << symbol << " does not move";
  }
}

// The game's own loader reads the generator's clip format and finds every frame.
TEST(AssetLibrary, TheGamePlaysEveryHintWithAllItsFrames) {
  namespace names = tavrin::core::assets;
  const auto library = readJson(kGameDir / "libraries/img1024x600.json");
  // Loads the library through the game's own asset code; the JSON read above only supplies the
  // expected frame counts.
  fl::Assets::initialize(VESTREL_GAME_DIR);
  ASSERT_TRUE(fl::Assets::loadLibrary(names::IMAGE_LIBRARY, {}));
  for (int length : names::hint::LINE_LENGTHS) {
    const std::string symbol = names::hintSymbol(length);
    const auto clip =
        tavrin::core::ClipLibrary::getMovieClip(std::string(names::IMAGE_LIBRARY) + ":" + symbol);
    ASSERT_NE(clip, nullptr) << symbol;
    EXPECT_EQ(clip->totalFrames(), library["symbols"][symbol].value("frames", 0)) << symbol;
  }
  fl::Assets::reset();
}

TEST(AssetManifest, ListsExactlyTheFilesThatExistWithTheirKinds) {
  const auto manifest = readJson(kGameDir / "manifest");
  ASSERT_TRUE(manifest.is_object());
  std::set<std::string> listed;
  for (const auto& asset : manifest["assets"]) {
    const std::string path = asset.value("path", "");
    const std::string type = asset.value("type", "");
    // Without id and path both default to "" and agree here, but the file check below then fails
    // on the folder itself.
    EXPECT_EQ(asset.value("id", ""), path);
    EXPECT_TRUE(std::filesystem::is_regular_file(kGameDir / path)) << path;
    EXPECT_EQ(type, expectedType(path)) << path;
    listed.insert(path);
  }
  // These two lie outside the folders scanned below, so they are named here.
  EXPECT_TRUE(listed.count("fonts/ruslan.ttf"));
  EXPECT_TRUE(listed.count("libraries/img1024x600.json"));
  // Every picture and description the generator wrote is listed, so the game can find it.
  for (const char* folder : {"img1024x600", "xml1024x600"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kGameDir / folder)) {
      if (!entry.is_regular_file()) continue;
      // Made relative to the game folder so it compares with the manifest's paths.
      const std::string path = std::filesystem::relative(entry.path(), kGameDir).string();
      EXPECT_TRUE(listed.count(path)) << path << " is not in the manifest";
    }
  }
}

}  // namespace

// Checks of the generated picture atlases: every tile the game asks for is there, well formed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "AtlasFile.h"
#include "app/Game.h"
#include "core/AssetNames.h"
#include "core/TileMan.h"
#include "platform/window/Assets.h"

namespace {

using asset_checks::atlasFile;
using asset_checks::AtlasFile;
using asset_checks::kGameDir;
using asset_checks::Rect;
namespace names = tavrin::core::assets;

// Every atlas with every tile name the game's code asks it for, by atlas id.
const std::map<std::string, names::AtlasNames>& requiredTiles() {
  static const std::map<std::string, names::AtlasNames> atlases = [] {
    std::map<std::string, names::AtlasNames> byId;
    for (auto& atlas : names::atlases()) byId[atlas.id] = atlas;
    return byId;
  }();
  return atlases;
}

TEST(AssetAtlas, HoldsEveryTileTheGameAsksFor) {
  for (const auto& [atlas, required] : requiredTiles()) {
    const AtlasFile& file = atlasFile(atlas);
    ASSERT_TRUE(file.parsed()) << atlas;
    const auto tiles = file.tiles();
    for (const auto& name : required.tiles) {
      EXPECT_TRUE(tiles.count(name)) << atlas << " lacks " << name;
    }
  }
}

TEST(AssetAtlas, CellIsSquareAndEveryBallIsExactlyAsWide) {
  const auto tiles = atlasFile(names::board::ATLAS).tiles();
  ASSERT_TRUE(tiles.count(names::board::CELL));
  const Rect cell = tiles.at(names::board::CELL);
  EXPECT_EQ(cell.width, cell.height);
  EXPECT_EQ(cell.width, 60);
  for (const char* style : names::BALL_STYLES) {
    for (const char* color : names::BALL_COLORS) {
      const std::string name = names::ballTile(style, color);
      ASSERT_TRUE(tiles.count(name)) << name;
      EXPECT_EQ(tiles.at(name).width, cell.width) << name;
    }
  }
}

TEST(AssetAtlas, BottleAndContentsShareOneSizeInEveryTheme) {
  for (const char* id : names::THEMES) {
    const auto tiles = atlasFile(id).tiles();
    ASSERT_TRUE(tiles.count("bottle") && tiles.count("vestrel")) << id;
    EXPECT_EQ(tiles.at("bottle").width, tiles.at("vestrel").width) << id;
    EXPECT_EQ(tiles.at("bottle").height, tiles.at("vestrel").height) << id;
    if (tiles.count("back")) {
      EXPECT_EQ(tiles.at("back").width, 1024) << id;
      EXPECT_EQ(tiles.at("back").height, 600) << id;
    }
  }
}

// Pictures shown in one place by turns must match, or the scenery jumps when they swap.
TEST(AssetAtlas, SceneryShownByTurnsSharesOneSize) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
      {"yellow", {"sand0", "sand1", "sand2", "sand3"}},
      {"red", {"boat0", "boat1"}},
      {"orange", {"tree", "tree_leaves0", "tree_leaves1"}},
      {"orange", {"leaf0", "leaf1"}},
      {"green", {"tree_left", "leaves0", "leaves1", "leaves2", "leaves3", "leaves4", "leaves5"}},
      {"cyan", {"up0", "up1", "up2", "up3", "up4", "up5"}},
      {"cyan", {"down0", "down1", "down2", "down3", "down4", "down5"}},
      {"cyan", {"rays0", "rays1"}},
      {"blue", {"stars0", "stars1"}}};
  for (const auto& [id, names] : groups) {
    const auto tiles = atlasFile(id).tiles();
    for (const auto& name : names) {
      ASSERT_TRUE(tiles.count(name)) << id << " " << name;
      EXPECT_EQ(tiles.at(name).width, tiles.at(names.front()).width) << id << " " << name;
      EXPECT_EQ(tiles.at(name).height, tiles.at(names.front()).height) << id << " " << name;
    }
  }
}

// The purple theme has no background: its sky and its foreground must cover the screen.
TEST(AssetAtlas, PurpleSkyAndForegroundCoverTheScreen) {
  const auto tiles = atlasFile(names::theme::PURPLE).tiles();
  ASSERT_TRUE(tiles.count("top") && tiles.count("bottom"));
  EXPECT_EQ(tiles.at("top").width, 1024);
  EXPECT_EQ(tiles.at("bottom").width, 1024);
  EXPECT_GE(tiles.at("top").height + tiles.at("bottom").height, 600);
}

// A country the game takes from the service but cannot show would leave a row without its flag.
TEST(AssetAtlas, EveryCountryTheGameTakesHasAFlag) {
  const auto tiles = atlasFile(names::menu::ATLAS).tiles();
  const std::string_view countries = tavrin::game::Game::COUNTRIES;
  for (std::size_t at = 0; at < countries.size(); at += 3) {
    EXPECT_TRUE(tiles.count(std::string(countries.substr(at, 2)))) << countries.substr(at, 2);
  }
  EXPECT_TRUE(tiles.count(names::menu::UNKNOWN_FLAG));
}

// Flags share one size that fits between a row's place and its name, and each is its own picture
// in its own colours, the right way up.
TEST(AssetAtlas, FlagsAreDistinctPicturesOfOneSize) {
  const AtlasFile& file = atlasFile(names::menu::ATLAS);
  ASSERT_NE(file.picture(), nullptr);
  const auto tiles = file.tiles();
  const std::vector<std::string> flags = names::flagTiles();
  ASSERT_TRUE(tiles.count(flags.front()));
  const Rect first = tiles.at(flags.front());
  EXPECT_TRUE(first.width >= 36 && first.width <= 48 && first.height >= 27 && first.height <= 40)
      << first.width << "x" << first.height;
  std::set<std::vector<unsigned char>> pictures;
  for (const auto& flag : flags) {
    ASSERT_TRUE(tiles.count(flag)) << flag;
    const Rect r = tiles.at(flag);
    EXPECT_EQ(r.width, first.width) << flag;
    EXPECT_EQ(r.height, first.height) << flag;
    std::vector<unsigned char> pixels;
    for (long y = r.y; y < r.y + r.height; ++y) {
      for (long x = r.x; x < r.x + r.width; ++x) {
        const auto p = file.pixel(x, y);
        pixels.insert(pixels.end(), p.begin(), p.end());
      }
    }
    EXPECT_TRUE(pictures.insert(std::move(pixels)).second) << flag << " looks like another flag";
  }

  enum class Hue { RED, BLUE, YELLOW, GREEN, BLACK, WHITE, OTHER };
  auto hueAt = [&](const std::string& flag, double fx, double fy) {
    const Rect r = tiles.at(flag);
    const auto p =
        file.pixel(r.x + static_cast<long>(r.width * fx), r.y + static_cast<long>(r.height * fy));
    const int red = p[0], green = p[1], blue = p[2];
    if (red > 200 && green > 200 && blue > 200) return Hue::WHITE;
    if (red < 90 && green < 90 && blue < 90) return Hue::BLACK;
    if (red > 160 && green > 160 && blue < 110) return Hue::YELLOW;
    if (red > 150 && green < 90 && blue < 110) return Hue::RED;
    if (blue > red + 60 && blue > green) return Hue::BLUE;
    if (green > red + 50 && green > blue + 30) return Hue::GREEN;
    return Hue::OTHER;
  };
  const struct {
    const char* flag;
    double fx, fy;
    Hue hue;
  } samples[] = {
      {"jp", 0.5, 0.5, Hue::RED},   {"jp", 0.15, 0.5, Hue::WHITE}, {"de", 0.5, 0.2, Hue::BLACK},
      {"de", 0.5, 0.5, Hue::RED},   {"de", 0.5, 0.8, Hue::YELLOW}, {"fr", 0.2, 0.5, Hue::BLUE},
      {"fr", 0.8, 0.5, Hue::RED},   {"ua", 0.5, 0.3, Hue::BLUE},   {"ua", 0.5, 0.75, Hue::YELLOW},
      {"ng", 0.2, 0.5, Hue::GREEN},
  };
  for (const auto& s : samples) {
    EXPECT_EQ(hueAt(s.flag, s.fx, s.fy), s.hue) << s.flag << " at " << s.fx << "," << s.fy;
  }
}

// A switch or group button swaps its picture in place: both must be the same size, or it jumps.
TEST(AssetAtlas, MenuSwitchesKeepTheirSizeWhenSwapped) {
  const auto tiles = atlasFile(names::menu::ATLAS).tiles();
  for (const auto& name : names::menuSwitches()) {
    const std::string selected = names::selectedTile(name);
    ASSERT_TRUE(tiles.count(name) && tiles.count(selected)) << name;
    EXPECT_EQ(tiles.at(name).width, tiles.at(selected).width) << name;
    EXPECT_EQ(tiles.at(name).height, tiles.at(selected).height) << name;
  }
}

// The quit button also leaves a game and answers "no" to the exit question: a cross reads right
// in all three places (a power symbol reads as ending the program). Its white strokes run along
// both diagonals through the face's centre, and nothing white stands straight above the centre.
TEST(AssetAtlas, TheQuitButtonShowsACross) {
  const AtlasFile& file = atlasFile(names::menu::ATLAS);
  const auto tiles = file.tiles();
  ASSERT_TRUE(tiles.count(names::menu::EXIT));
  const Rect r = tiles.at(names::menu::EXIT);
  const double cx = r.x + r.width / 2.0;
  const double cy = r.y + r.height / 2.0 - 2;  // the body sits a little above its shadow
  const auto whiteNear = [&](double dx, double dy) {
    for (long y = -1; y <= 1; ++y) {
      for (long x = -1; x <= 1; ++x) {
        const auto p = file.pixel(static_cast<long>(cx + dx * r.width) + x,
                                  static_cast<long>(cy + dy * r.width) + y);
        if (p[0] > 220 && p[1] > 220 && p[2] > 220) return true;
      }
    }
    return false;
  };
  for (const auto& [dx, dy] : {std::pair{-0.077, -0.077}, std::pair{0.077, -0.077},
                               std::pair{-0.077, 0.077}, std::pair{0.077, 0.077}}) {
    EXPECT_TRUE(whiteNear(dx, dy)) << "no stroke at " << dx << "," << dy;
  }
  EXPECT_FALSE(whiteNear(0, -0.135)) << "a stroke above the centre";
}

// Buttons stand at fixed shares of the screen: these must fit between their neighbours.
TEST(AssetAtlas, MenuButtonsFitTheirPlaces) {
  const auto tiles = atlasFile(names::menu::ATLAS).tiles();
  for (const char* theme : names::THEMES) {
    ASSERT_TRUE(tiles.count(theme)) << theme;
    EXPECT_GE(tiles.at(theme).width, 140) << theme;
    EXPECT_LE(tiles.at(theme).width, 300) << theme;  // 0.3 of the width apart
  }
  for (const char* channel : {names::menu::SOUND, names::menu::MUSIC}) {
    for (int step = 1; step <= names::menu::VOLUME_STEPS; ++step) {
      const std::string name = names::volumeStepTile(channel, step);
      ASSERT_TRUE(tiles.count(name)) << name;
      EXPECT_LT(tiles.at(name).width, 80) << name;
    }
  }
  for (const char* range : names::menu::RANGES) {
    ASSERT_TRUE(tiles.count(range)) << range;
    EXPECT_LT(tiles.at(range).width, 120) << range;
    EXPECT_LT(tiles.at(range).height, 100) << range;
  }
}

// A row's stripe is centred on the row's origin, while its texts hang right and down from it:
// the band lies under the texts and leaves the range buttons left of the list uncovered.
TEST(AssetAtlas, LeaderboardStripesLieUnderTheRowsTexts) {
  const AtlasFile& file = atlasFile(names::menu::ATLAS);
  const auto tiles = file.tiles();
  constexpr long kRowPitch = 42;    // 0.07 of the 600 px design height
  constexpr long kTextHeight = 35;  // one line of size 28
  constexpr long kListWidth = 870;  // 0.85 of the 1024 px design width
  for (const char* stripe : {names::menu::ROW_EVEN, names::menu::ROW_ODD}) {
    ASSERT_TRUE(tiles.count(stripe)) << stripe;
    const Rect r = tiles.at(stripe);
    const long originX = r.x + r.width / 2;
    const long originY = r.y + r.height / 2;
    EXPECT_GE(r.width / 2, kListWidth) << stripe;
    EXPECT_LE(r.height, 2 * kRowPitch) << stripe;
    auto alpha = [&](long dx, long dy) { return file.pixel(originX + dx, originY + dy)[3]; };
    for (long dx : {10L, kListWidth / 2, kListWidth - 10}) {
      for (long dy : {2L, kTextHeight / 2, kTextHeight}) {
        EXPECT_GT(alpha(dx, dy), 0)
            << stripe << " leaves a gap under the texts at " << dx << "," << dy;
      }
    }
    EXPECT_EQ(alpha(-40, kTextHeight / 2), 0) << stripe << " reaches left of its list";
    EXPECT_EQ(alpha(kListWidth / 2, -kRowPitch / 2), 0) << stripe << " covers the row above";
  }
}

TEST(AssetAtlas, DescriptionsAreWellFormed) {
  for (const auto& [atlas, required] : requiredTiles()) {
    const AtlasFile& file = atlasFile(atlas);
    ASSERT_TRUE(file.parsed()) << atlas;
    EXPECT_STREQ(file.root().name(), "TextureAtlas") << atlas;
    for (const auto& node : file.root().children("SubTexture")) {
      const std::string name = node.attribute("name").as_string();
      EXPECT_TRUE(name.size() > 4 && name.ends_with(".png")) << atlas << ": " << name;
      for (const char* attribute : {"x", "y", "width", "height"}) {
        const std::string value = node.attribute(attribute).as_string();
        EXPECT_FALSE(value.empty()) << atlas << ": " << name << " " << attribute;
        EXPECT_EQ(value.find_first_not_of("0123456789"), std::string::npos)
            << atlas << ": " << name << " " << attribute << "=" << value;
      }
    }
  }
}

TEST(AssetAtlas, TilesLieInsideTheirPictureApartAndVisible) {
  for (const auto& [atlas, required] : requiredTiles()) {
    const AtlasFile& file = atlasFile(atlas);
    ASSERT_NE(file.picture(), nullptr) << atlas << ": " << IMG_GetError();
    const auto tiles = file.tiles();
    for (const auto& [name, r] : tiles) {
      EXPECT_GT(r.width, 0) << atlas << ": " << name;
      EXPECT_GT(r.height, 0) << atlas << ": " << name;
      const bool inside = r.x >= 0 && r.y >= 0 && r.x + r.width <= file.picture()->w &&
                          r.y + r.height <= file.picture()->h;
      EXPECT_TRUE(inside) << atlas << ": " << name << " reaches outside the picture";
      if (inside) {
        EXPECT_TRUE(file.hasVisiblePixel(r)) << atlas << ": " << name << " is empty";
      }
    }
    for (auto a = tiles.begin(); a != tiles.end(); ++a) {
      for (auto b = std::next(a); b != tiles.end(); ++b) {
        const Rect& p = a->second;
        const Rect& q = b->second;
        const bool apart = p.x + p.width <= q.x || q.x + q.width <= p.x || p.y + p.height <= q.y ||
                           q.y + q.height <= p.y;
        EXPECT_TRUE(apart) << atlas << ": " << a->first << " overlaps " << b->first;
      }
    }
  }
}

TEST(AssetAtlas, TheGamesOwnReaderCutsEveryTile) {
  fl::Assets::initialize(kGameDir.string());
  ASSERT_TRUE(fl::Assets::loadLibrary(names::IMAGE_LIBRARY, {}));
  for (const auto& [atlas, required] : requiredTiles()) {
    const tavrin::core::TileMan tm(names::imageIdOf(atlas), required.description);
    for (const auto& tile : required.tiles) {
      const auto bitmap = tm.get(tile);
      ASSERT_NE(bitmap, nullptr) << atlas << ": " << tile;
      EXPECT_GT(bitmap->width() * bitmap->height(), 0) << atlas << ": " << tile;
    }
  }
  fl::Assets::reset();
}

}  // namespace

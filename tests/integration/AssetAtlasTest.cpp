// Checks of the generated picture atlases: every tile the game asks for is there, well formed.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/TileMan.h"
#include "game/themes/SceneryTiles.h"
#include "platform/Assets.h"

namespace {

const std::filesystem::path kGameDir = VESTREL_GAME_DIR;

struct Rect {
  long x, y, width, height;
};

struct SurfaceRelease {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceRelease>;

const std::vector<std::string>& themeIds() {
  static const std::vector<std::string> ids = {"yellow", "red",  "purple", "orange",
                                               "green",  "cyan", "blue"};
  return ids;
}

const std::vector<std::string>& ballTiles() {
  static const std::vector<std::string> tiles = [] {
    std::vector<std::string> names;
    for (const char* style : {"balls", "gems", "carved"}) {
      for (const char* color : {"red", "orange", "yellow", "green", "cyan", "blue", "purple"}) {
        names.push_back(std::string(style) + "_" + color);
      }
    }
    return names;
  }();
  return tiles;
}

// Every tile name the game's code asks each atlas for.
std::map<std::string, std::vector<std::string>> requiredTiles() {
  std::map<std::string, std::vector<std::string>> atlases;
  std::vector<std::string> board = {"cell",  "select", "blow0", "blow1",    "blow2",
                                    "blow3", "blow4",  "star",  "vestrelup"};
  board.insert(board.end(), ballTiles().begin(), ballTiles().end());
  atlases["board"] = board;
  for (const auto& id : themeIds()) {
    std::vector<std::string> tiles = {"bottle", "vestrel"};
    for (int i = 0; i < 7; ++i) tiles.push_back("star" + std::to_string(i));
    const auto scenery = tavrin::game::themes::scenery::tilesOf(id);
    tiles.insert(tiles.end(), scenery.begin(), scenery.end());
    atlases["themes/" + id] = tiles;
  }
  return atlases;
}

class AtlasFile {
 public:
  explicit AtlasFile(const std::string& name) {
    const auto xml = kGameDir / "xml1024x600" / (name + ".xml");
    parsed_ = document_.load_file(xml.c_str());
    const std::string picture = std::filesystem::path(name).filename().string() + ".png";
    Picture raw(IMG_Load((kGameDir / "img1024x600" / picture).c_str()));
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

  bool hasVisiblePixel(const Rect& r) const {
    const auto* pixels = static_cast<const unsigned char*>(picture_->pixels);
    for (long y = r.y; y < r.y + r.height; ++y) {
      for (long x = r.x; x < r.x + r.width; ++x) {
        if (pixels[y * picture_->pitch + x * 4 + 3] != 0) return true;
      }
    }
    return false;
  }

 private:
  pugi::xml_document document_;
  pugi::xml_parse_result parsed_;
  Picture picture_;
};

// Each atlas is read and decoded once for all the checks below.
const AtlasFile& atlasFile(const std::string& name) {
  static std::map<std::string, AtlasFile> files;
  return files.try_emplace(name, name).first->second;
}

TEST(AssetAtlas, HoldsEveryTileTheGameAsksFor) {
  for (const auto& [atlas, names] : requiredTiles()) {
    const AtlasFile& file = atlasFile(atlas);
    ASSERT_TRUE(file.parsed()) << atlas;
    const auto tiles = file.tiles();
    for (const auto& name : names) EXPECT_TRUE(tiles.count(name)) << atlas << " lacks " << name;
  }
}

TEST(AssetAtlas, CellIsSquareAndEveryBallIsExactlyAsWide) {
  const auto tiles = atlasFile("board").tiles();
  ASSERT_TRUE(tiles.count("cell"));
  const Rect cell = tiles.at("cell");
  EXPECT_EQ(cell.width, cell.height);
  EXPECT_EQ(cell.width, 60);
  for (const auto& name : ballTiles()) {
    ASSERT_TRUE(tiles.count(name)) << name;
    EXPECT_EQ(tiles.at(name).width, cell.width) << name;
  }
}

TEST(AssetAtlas, BottleAndContentsShareOneSizeInEveryTheme) {
  for (const auto& id : themeIds()) {
    const auto tiles = atlasFile("themes/" + id).tiles();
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
    const auto tiles = atlasFile("themes/" + id).tiles();
    for (const auto& name : names) {
      ASSERT_TRUE(tiles.count(name)) << id << " " << name;
      EXPECT_EQ(tiles.at(name).width, tiles.at(names.front()).width) << id << " " << name;
      EXPECT_EQ(tiles.at(name).height, tiles.at(names.front()).height) << id << " " << name;
    }
  }
}

// The purple theme has no background: its sky and its foreground must cover the screen.
TEST(AssetAtlas, PurpleSkyAndForegroundCoverTheScreen) {
  const auto tiles = atlasFile("themes/purple").tiles();
  ASSERT_TRUE(tiles.count("top") && tiles.count("bottom"));
  EXPECT_EQ(tiles.at("top").width, 1024);
  EXPECT_EQ(tiles.at("bottom").width, 1024);
  EXPECT_GE(tiles.at("top").height + tiles.at("bottom").height, 600);
}

TEST(AssetAtlas, DescriptionsAreWellFormed) {
  for (const auto& [atlas, names] : requiredTiles()) {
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
  for (const auto& [atlas, names] : requiredTiles()) {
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
  ASSERT_TRUE(fl::Assets::initialize(kGameDir.string()));
  ASSERT_TRUE(fl::Assets::loadLibrary("img1024x600", {}));
  for (const auto& [atlas, tiles] : requiredTiles()) {
    const std::string symbol = atlas == "board" ? "board" : atlas.substr(atlas.find('/') + 1);
    const tavrin::core::TileMan tm("img1024x600:" + symbol + "_png",
                                   "xml1024x600/" + atlas + ".xml");
    for (const auto& tile : tiles) {
      const auto bitmap = tm.get(tile);
      ASSERT_NE(bitmap, nullptr) << atlas << ": " << tile;
      EXPECT_GT(bitmap->width() * bitmap->height(), 0) << atlas << ": " << tile;
    }
  }
  fl::Assets::reset();
}

}  // namespace

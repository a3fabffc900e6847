#include "AtlasCatalog.h"

#include <string>

#include "art/BallPainter.h"
#include "art/BoardPiecePainter.h"
#include "art/BottlePainter.h"
#include "art/SparklePainter.h"
#include "art/ThemeStyle.h"
#include "art/scenery/ThemeScenery.h"
#include "output/AssetPaths.h"

namespace assetgen {

namespace {

constexpr int kCell = 60;  // a cell and every ball tile; balls are placed at their tile's width
constexpr int kBurstFrames = 5;
constexpr int kBurst = 72;
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 600;
constexpr int kBottleWidth = 200;
constexpr int kBottleHeight = 340;

std::string descriptionPath(const std::string& file) {
  return std::string(paths::kDescriptions) + "/" + file;
}

Atlas boardAtlas() {
  using art::BallStyle;
  Atlas atlas("board", descriptionPath("board.xml"));
  atlas.add("cell", kCell, kCell, art::paintCell);
  for (BallStyle style : {BallStyle::kStones, BallStyle::kGems, BallStyle::kSymbols}) {
    for (int color = 0; color < static_cast<int>(art::ballColors().size()); ++color) {
      const std::string name =
          std::string(art::tilePrefix(style)) + "_" + art::ballColors()[color].name;
      atlas.add(name, kCell, kCell, [style, color](cairo_t* cr, int w, int h) {
        art::paintBall(cr, style, color, w / 2.0, h / 2.0 - 1.5, w * 0.43);
      });
    }
  }
  atlas.add("select", kCell, kCell, art::paintSelectionRing);
  for (int frame = 0; frame < kBurstFrames; ++frame) {
    atlas.add("blow" + std::to_string(frame), kBurst, kBurst, [frame](cairo_t* cr, int w, int h) {
      art::paintBurst(cr, w, h, frame, kBurstFrames);
    });
  }
  atlas.add("star", 30, 30, art::paintFlyingStar);
  atlas.add("vestrelup", 400, 112, art::paintLevelUpBanner);
  return atlas;
}

Atlas themeAtlas(const art::ThemeStyle& style) {
  Atlas atlas(style.id, descriptionPath("themes/" + style.id + ".xml"));
  atlas.add("bottle", kBottleWidth, kBottleHeight,
            [&style](cairo_t* cr, int w, int h) { art::paintBottle(cr, style, w, h); });
  atlas.add("vestrel", kBottleWidth, kBottleHeight,
            [&style](cairo_t* cr, int w, int h) { art::paintBottleContents(cr, style, w, h); });
  for (int i = 0; i < art::kLevelUpSparkles; ++i) {
    const int size = art::sparkleSize(i);
    atlas.add("star" + std::to_string(i), size, size, [&style, i](cairo_t* cr, int w, int h) {
      art::paintThemeSparkle(cr, style, i, w, h);
    });
  }
  if (style.paintBack != nullptr) atlas.add("back", kDesignWidth, kDesignHeight, style.paintBack);
  art::addThemeScenery(atlas, style.id);
  return atlas;
}

}  // namespace

std::vector<Atlas> gameAtlases() {
  std::vector<Atlas> atlases;
  atlases.push_back(boardAtlas());
  for (const auto& style : art::themeStyles()) atlases.push_back(themeAtlas(style));
  return atlases;
}

}  // namespace assetgen

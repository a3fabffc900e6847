#include "AtlasCatalog.h"

#include <string>

#include "art/BallPainter.h"
#include "art/BoardPiecePainter.h"
#include "art/BottlePainter.h"
#include "art/SparklePainter.h"
#include "art/ThemeStyle.h"
#include "art/scenery/ThemeScenery.h"
#include "core/AssetNames.h"
#include "core/DesignLayout.h"

namespace assetgen {

namespace {

namespace assets = tavrin::core::assets;
using tavrin::core::DesignLayout;

constexpr int kBurst = 72;
constexpr int kBottleWidth = 200;
constexpr int kBottleHeight = 340;

Atlas boardAtlas() {
  using art::BallStyle;
  namespace names = assets::board;
  constexpr int cell = DesignLayout::CELL;  // balls are placed at their tile's width
  Atlas atlas(names::ATLAS, assets::boardDescription());
  atlas.add(names::CELL, cell, cell, art::paintCell);
  for (BallStyle style : {BallStyle::kStones, BallStyle::kGems, BallStyle::kSymbols}) {
    for (int color = 0; color < static_cast<int>(art::ballColors().size()); ++color) {
      const std::string name = assets::ballTile(art::tilePrefix(style), assets::BALL_COLORS[color]);
      atlas.add(name, cell, cell, [style, color](cairo_t* cr, int w, int h) {
        art::paintBall(cr, style, color, w / 2.0, h / 2.0 - 1.5, w * 0.43);
      });
    }
  }
  atlas.add(names::SELECT, cell, cell, art::paintSelectionRing);
  for (int frame = 0; frame < names::BLOW_FRAMES; ++frame) {
    atlas.add(assets::frameTile(names::BLOW, frame), kBurst, kBurst,
              [frame](cairo_t* cr, int w, int h) {
                art::paintBurst(cr, w, h, frame, names::BLOW_FRAMES);
              });
  }
  atlas.add(names::STAR, 30, 30, art::paintFlyingStar);
  atlas.add(names::LEVEL_UP, 400, 112, art::paintLevelUpBanner);
  return atlas;
}

Atlas themeAtlas(const art::ThemeStyle& style) {
  namespace names = assets::themeTile;
  Atlas atlas(style.id, assets::themeDescription(style.id));
  atlas.add(names::BOTTLE, kBottleWidth, kBottleHeight,
            [&style](cairo_t* cr, int w, int h) { art::paintBottle(cr, style, w, h); });
  atlas.add(names::CONTENTS, kBottleWidth, kBottleHeight,
            [&style](cairo_t* cr, int w, int h) { art::paintBottleContents(cr, style, w, h); });
  static_assert(art::kLevelUpSparkles == names::SPARKLES);
  for (int i = 0; i < names::SPARKLES; ++i) {
    const int size = art::sparkleSize(i);
    atlas.add(
        assets::frameTile(names::SPARKLE, i), size, size,
        [&style, i](cairo_t* cr, int w, int h) { art::paintThemeSparkle(cr, style, i, w, h); });
  }
  if (style.paintBack != nullptr) {
    atlas.add(names::BACK, DesignLayout::WIDTH, DesignLayout::HEIGHT, style.paintBack);
  }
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

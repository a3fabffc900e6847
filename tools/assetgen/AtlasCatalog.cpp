/*
 * Lists every atlas the asset generator builds: one for the board, one per theme style and one for
 * the menu, and separately one per hint line length. Each tile is added under its asset name with
 * a size and a callback that paints it on a cairo context at that size. The icon set is loaded
 * once per list and shared through a shared_ptr between the button painter, the screen buttons and
 * the hint animations. Tile names come from core/AssetNames, so the generator and the game agree
 * on them.
 */
#include "AtlasCatalog.h"

#include <memory>
#include <string>

#include "art/BallPainter.h"
#include "art/BoardPiecePainter.h"
#include "art/BottlePainter.h"
#include "art/SparklePainter.h"
#include "art/ThemeStyle.h"
#include "art/menu/ButtonPainter.h"
#include "art/menu/FlagPainter.h"
#include "art/menu/HintAnimation.h"
#include "art/menu/MenuPalette.h"
#include "art/menu/MenuPictures.h"
#include "art/menu/ScreenButtons.h"
#include "art/scenery/ThemeScenery.h"
#include "core/AssetNames.h"
#include "core/DesignLayout.h"

namespace assetgen {

namespace {

namespace assets = tavrin::core::assets;
using tavrin::core::DesignLayout;

// Side of each square burst frame.
constexpr int kBurst = 72;
// Bottle and its contents share one size, so the two tiles line up.
constexpr int kBottleWidth = 200;
constexpr int kBottleHeight = 340;

Atlas boardAtlas() {
  using art::BallStyle;
  namespace names = assets::board;
  constexpr int cell = DesignLayout::CELL;  // balls are placed at their tile's width
  Atlas atlas(names::ATLAS, assets::boardDescription());
  atlas.add(names::CELL, cell, cell, art::paintCell);
  // One ball per style and colour. BALL_COLORS is indexed by the position in ballColors(), so it
  // needs at least as many entries.
  for (BallStyle style : {BallStyle::STONES, BallStyle::GEMS, BallStyle::SYMBOLS}) {
    for (int color = 0; color < static_cast<int>(art::ballColors().size()); ++color) {
      const std::string name = assets::ballTile(art::tilePrefix(style), assets::BALL_COLORS[color]);
      atlas.add(name, cell, cell, [style, color](cairo_t* cr, int w, int h) {
        // Centred 1.5 above the middle with radius 0.43 of the tile width; a 100-wide tile would
        // get radius 43.
        art::paintBall(cr, style, color, w / 2.0, h / 2.0 - 1.5, w * 0.43);
      });
    }
  }
  atlas.add(names::SELECT, cell, cell, art::paintSelectionRing);
  // Each blow frame gets its own tile, named by its index; the painter is told the total frame
  // count.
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
  // Each theme's atlas is named by its style id.
  Atlas atlas(style.id, assets::themeDescription(style.id));
  atlas.add(names::BOTTLE, kBottleWidth, kBottleHeight,
            [&style](cairo_t* cr, int w, int h) { art::paintBottle(cr, style, w, h); });
  atlas.add(names::CONTENTS, kBottleWidth, kBottleHeight,
            [&style](cairo_t* cr, int w, int h) { art::paintBottleContents(cr, style, w, h); });
  // Ties the sparkles painted to the number of sparkle tile names, so the build fails if they
  // drift apart.
  static_assert(art::kLevelUpSparkles == names::SPARKLES);
  for (int i = 0; i < names::SPARKLES; ++i) {
    // Each sparkle frame is a square of its own size.
    const int size = art::sparkleSize(i);
    atlas.add(
        assets::frameTile(names::SPARKLE, i), size, size,
        [&style, i](cairo_t* cr, int w, int h) { art::paintThemeSparkle(cr, style, i, w, h); });
  }
  // Only styles that paint a backdrop get one, at the full design size.
  if (style.paintBack != nullptr) {
    atlas.add(names::BACK, DesignLayout::WIDTH, DesignLayout::HEIGHT, style.paintBack);
  }
  art::addThemeScenery(atlas, style.id);
  return atlas;
}

Atlas menuAtlas(const ArtSources& sources, const std::shared_ptr<const IconSet>& icons) {
  namespace names = assets::menu;
  using art::ButtonLook;
  using art::ButtonShape;
  constexpr int kModeButton = 136;
  constexpr int kLanguageButton = 120;
  constexpr int kSmallButton = 88;
  using namespace art::menuPalette;
  // Indexed by language position, so there must be no more languages than these six colours.
  constexpr Rgb kLanguageColors[] = {kRed, kGold, kBlue, kOrange, kTeal, kGreen};

  Atlas atlas(names::ATLAS, assets::menuDescription());
  // Copied into the logo and title callbacks, so they don't depend on this local.
  const art::MenuPictures pictures(sources.font);
  atlas.add(names::LOGO, 400, 300,
            [pictures](cairo_t* cr, int w, int h) { pictures.paintLogo(cr, w, h); });
  atlas.add(names::TITLE, 640, 176,
            [pictures](cairo_t* cr, int w, int h) { pictures.paintTitle(cr, w, h); });

  const art::ButtonPainter button(icons);
  for (std::size_t i = 0; i < names::LANGUAGES.size(); ++i) {
    button.add(atlas, names::LANGUAGES[i], kLanguageButton,
               {ButtonShape::DISC, kLanguageColors[i], "outline/message-dots", ""});
  }
  const ButtonShape tile = ButtonShape::ROUNDED_SQUARE;
  const ButtonShape disc = ButtonShape::DISC;
  button.add(atlas, names::CLASSIC, kModeButton, {tile, kBlue, "outline/grid-dots", ""});
  button.add(atlas, names::ACTION, kModeButton, {tile, kOrange, "filled/bolt", ""});
  button.add(atlas, names::TIME, kModeButton, {tile, kPurple, "outline/stopwatch", ""});
  button.add(atlas, names::SETTINGS, kSmallButton, {disc, kTeal, "outline/settings", ""});
  button.add(atlas, names::SOUND_MUSIC, kSmallButton,
             {disc, kTeal, "outline/volume", "outline/music"});
  // The toggled-off state of the sound and music button, drawn in kOff with crossed-out icons.
  button.add(atlas, assets::selectedTile(names::SOUND_MUSIC), kSmallButton,
             {disc, kOff, "outline/volume-off", "outline/music-off"});
  button.add(atlas, names::LANG, kSmallButton, {disc, kTeal, "outline/world", ""});
  button.add(atlas, names::ABOUT, kSmallButton, {disc, kTeal, "outline/info-circle", ""});
  button.add(atlas, names::RESUME, kSmallButton, {disc, kGreen, "filled/player-play", ""});
  button.add(atlas, names::EXIT, kSmallButton, {disc, kRed, "outline/x", ""});
  art::FlagPainter(sources.flags).addAll(atlas);
  art::addScreenButtons(atlas, button, icons);
  return atlas;
}

}  // namespace

// Board first, then the themes in themeStyles() order, then the menu.
std::vector<Atlas> gameAtlases(const ArtSources& sources) {
  const auto icons = std::make_shared<const IconSet>(sources.icons);
  std::vector<Atlas> atlases;
  atlases.push_back(boardAtlas());
  for (const auto& style : art::themeStyles()) atlases.push_back(themeAtlas(style));
  atlases.push_back(menuAtlas(sources, icons));
  return atlases;
}

std::vector<Atlas> hintAtlases(const ArtSources& sources) {
  const auto icons = std::make_shared<const IconSet>(sources.icons);
  std::vector<Atlas> atlases;
  for (int length : assets::hint::LINE_LENGTHS) {
    const std::string symbol = assets::hintSymbol(length);
    Atlas atlas(symbol, assets::hintDescription(symbol));
    // Set before any frame is added.
    atlas.shareIdenticalTiles();
    // Each frame's callback holds a copy of the shared_ptr, keeping the animation alive as long as
    // the atlas keeps the callbacks.
    const auto hint = std::make_shared<const art::HintAnimation>(length, icons);
    for (int frame = 0; frame < hint->frames(); ++frame) {
      atlas.add(assets::frameTile(symbol, frame), art::HintAnimation::kWidth,
                art::HintAnimation::kHeight,
                [hint, frame](cairo_t* cr, int w, int h) { hint->paint(cr, frame, w, h); });
    }
    atlases.push_back(std::move(atlas));
  }
  return atlases;
}

}  // namespace assetgen

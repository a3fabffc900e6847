/*
 * Writes mock menu screens as PNG files for review by placing menu atlas tiles over a theme's
 * background at two screen sizes, plus one strip of frames per hint atlas. Each screen is a list
 * of Placed tiles, with optional Captions, whose positions are shares of the screen size;
 * drawScreen turns them into pixels with one uniform scale taken against a 1024x600 design size.
 * writeMenuPreviews looks each atlas up by id, skips any screen whose theme atlas is absent, and
 * hands every encoded picture to writeIfChanged.
 */
#include "review/MenuPreview.h"

#include <algorithm>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>

#include "core/AssetNames.h"
#include "output/OutputFile.h"

namespace assetgen {

namespace {

namespace assets = tavrin::core::assets;
namespace names = assets::menu;

struct Placed {
  std::string tile;
  double x;             // share of the screen's width
  double y;             // share of the screen's height
  bool turned = false;  // turned a quarter and mirrored, as a vertical list shows its hint
};

// A line of white text whose box's top-left corner stands at (x, y), shares of the screen.
struct Caption {
  std::string text;
  double x;
  double y;
};

struct ScreenSize {
  int width;
  int height;
};

const RenderedAtlas* findAtlas(const std::vector<RenderedAtlas>& atlases, const std::string& id) {
  for (const auto& atlas : atlases) {
    if (atlas.atlas->id() == id) return &atlas;
  }
  return nullptr;
}

void drawTile(cairo_t* cr, const RenderedTile& tile, double x, double y, double scale,
              bool turned) {
  const double w = cairo_image_surface_get_width(tile.picture.get());
  const double h = cairo_image_surface_get_height(tile.picture.get());
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  if (turned) {
    cairo_rotate(cr, std::numbers::pi / 2);
    cairo_scale(cr, 1, -1);
  }
  // Offsetting by half the size centres the tile on the origin, which the earlier transforms then
  // mirror, turn, scale and move to (x, y); so (x, y) is the tile's centre whether it is turned or
  // not.
  cairo_set_source_surface(cr, tile.picture.get(), -w / 2, -h / 2);
  cairo_paint(cr);
  cairo_restore(cr);
}

SurfacePtr drawScreen(const RenderedAtlas& menu, const RenderedAtlas& theme, ScreenSize size,
                      const std::vector<Placed>& items, const std::vector<Caption>& captions = {}) {
  SurfacePtr screen = makeSurface(size.width, size.height);
  ContextPtr cr = makeContext(screen);
  const double scaleX = size.width / 1024.0;
  const double scaleY = size.height / 600.0;
  // The background stretches to fill the screen with scaleX and scaleY, but tiles take the smaller
  // of the two so they keep their proportions: 1920x1080 gives 1.875 and 1.8, so tiles grow by
  // 1.8.
  const double scale = std::min(scaleX, scaleY);
  cairo_set_source_rgb(cr.get(), 0.05, 0.02, 0.15);
  cairo_paint(cr.get());
  if (const RenderedTile* back = theme.find(assets::themeTile::BACK)) {
    cairo_save(cr.get());
    cairo_scale(cr.get(), scaleX, scaleY);
    cairo_set_source_surface(cr.get(), back->picture.get(), 0, 0);
    cairo_paint(cr.get());
    cairo_restore(cr.get());
  }
  for (const auto& item : items) {
    // Tiles missing from the menu atlas are left out rather than failing the screen.
    if (const RenderedTile* tile = menu.find(item.tile)) {
      drawTile(cr.get(), *tile, item.x * size.width, item.y * size.height, scale, item.turned);
    }
  }
  // The game's font is not at hand here: a stand-in of the same size shows what the texts cover.
  cairo_select_font_face(cr.get(), "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // 28 * 1.25 * 0.8 is 28, so text is 28 pixels at 1024x600 and grows with the tile scale; adding
  // the same size to y lowers the baseline so the caption's top lands near (x, y).
  cairo_set_font_size(cr.get(), 28 * 1.25 * scale * 0.8);
  cairo_set_source_rgb(cr.get(), 1, 1, 1);
  for (const auto& caption : captions) {
    cairo_move_to(cr.get(), caption.x * size.width,
                  caption.y * size.height + 28 * 1.25 * scale * 0.8);
    cairo_show_text(cr.get(), caption.text.c_str());
  }
  cairo_surface_flush(screen.get());
  return screen;
}

std::vector<Placed> mainScreen() {
  return {{names::TITLE, 0.5, 0.15}, {names::CLASSIC, 0.2, 0.5},   {names::ACTION, 0.5, 0.5},
          {names::TIME, 0.8, 0.5},   {names::SETTINGS, 0.06, 0.9}, {names::SOUND_MUSIC, 0.17, 0.9},
          {names::LANG, 0.28, 0.9},  {names::ABOUT, 0.94, 0.9},    {names::RESUME, 0.06, 0.1},
          {names::EXIT, 0.94, 0.1}};
}

std::vector<Placed> languageScreen() {
  std::vector<Placed> items;
  for (std::size_t i = 0; i < names::LANGUAGES.size(); ++i) {
    // Language buttons step 0.16 of the width from 0.1, so the sixth sits at 0.9.
    items.push_back({names::LANGUAGES[i], 0.1 + 0.16 * static_cast<double>(i), 0.5});
  }
  items.push_back({assets::selectedTile(names::SOUND_MUSIC), 0.5, 0.85});
  return items;
}

std::vector<Placed> backAnd(std::vector<Placed> items) {
  // The back button takes the bottom-left slot where the main screen puts settings.
  items.push_back({names::BACK, 0.06, 0.9});
  return items;
}

std::vector<Placed> themesScreen() {
  // The list's first three buttons before the player drags it.
  return backAnd({{assets::theme::PURPLE, 0.2, 0.45},
                  {assets::theme::BLUE, 0.5, 0.45},
                  {assets::theme::CYAN, 0.8, 0.45},
                  {names::SWIPE_HINT, 0.93, 0.56}});
}

std::vector<Placed> difficultyScreen() {
  return backAnd({{names::EASY, 0.35, 0.45}, {names::MEDIUM, 0.65, 0.45}});
}

std::vector<Placed> playScreen() {
  return backAnd(
      {{names::LEADERBOARD, 0.85, 0.15}, {names::CONTINUE, 0.85, 0.4}, {names::PLAY, 0.85, 0.77}});
}

std::vector<Placed> gameAndExitScreens() {
  // EXIT, YES and RESTART each appear twice here, at different spots.
  return {{names::EXIT, 0.06, 0.9}, {names::SETTINGS, 0.17, 0.9}, {names::UNDO, 0.28, 0.9},
          {names::YES, 0.3, 0.7},   {names::EXIT, 0.5, 0.7},      {names::RESTART, 0.7, 0.7},
          {names::YES, 0.82, 0.37}, {names::RESTART, 0.39, 0.9}};
}

std::vector<Placed> settingsScreen() {
  std::vector<Placed> items = {{assets::selectedTile(assets::BALL_STYLES[0]), 0.2, 0.25},
                               {assets::BALL_STYLES[2], 0.5, 0.25},
                               {assets::BALL_STYLES[1], 0.8, 0.25},
                               {names::SOUND, 0.25, 0.65},
                               {assets::selectedTile(names::MUSIC), 0.25, 0.85}};
  // steps holds one x per volume step and is read at step - 1, so VOLUME_STEPS must not exceed its
  // five entries.
  const double steps[] = {0.35, 0.43, 0.52, 0.62, 0.73};
  for (int step = 1; step <= names::VOLUME_STEPS; ++step) {
    for (const auto& [channel, y, chosen] :
         {std::tuple{names::SOUND, 0.65, 5}, std::tuple{names::MUSIC, 0.85, 3}}) {
      const std::string tile = assets::volumeStepTile(channel, step);
      // Sound marks step 5 and music step 3 as chosen, so music's selected tile lands at x 0.52, y
      // 0.85.
      items.push_back({step == chosen ? assets::selectedTile(tile) : tile, steps[step - 1], y});
    }
  }
  return backAnd(items);
}

std::vector<Placed> leaderboardScreen() {
  std::vector<Placed> items;
  for (std::size_t i = 0; i < names::RANGES.size(); ++i) {
    const std::string tile = names::RANGES[i];
    // Range buttons stack down the left edge 0.18 apart, with the first one marked selected.
    items.push_back(
        {i == 0 ? assets::selectedTile(tile) : tile, 0.06, 0.1 + 0.18 * static_cast<double>(i)});
  }
  for (int row = 0; row < 14; ++row) {
    // Fourteen rows, 0.07 of the height apart, alternate two tiles and end with row 13 at 0.91;
    // leaderboardRows uses the same y so its texts sit on these rows.
    items.push_back({row % 2 == 0 ? names::ROW_EVEN : names::ROW_ODD, 0.15, row * 0.07});
  }
  items.push_back({names::SWIPE_HINT, 0.575, 0.93, true});
  return backAnd(items);
}

std::vector<Caption> leaderboardRows() {
  std::vector<Caption> captions;
  for (int row = 0; row < 14; ++row) {
    const double y = row * 0.07;
    captions.push_back({std::to_string(row + 1), 0.15, y});
    captions.push_back({"Player " + std::to_string(row + 1), 0.24, y});
    // Scores fall by 321 per row: row 0 reads 009000 and row 13 reads 004827.
    captions.push_back({"00" + std::to_string(9000 - row * 321), 0.58, y});
    captions.push_back({std::to_string(row + 2) + " hours ago", 0.70, y});
  }
  return captions;
}

// Every `step`-th frame of a hint side by side, on a dark ground.
SurfacePtr hintStrip(const RenderedAtlas& hint, int step) {
  const auto& tiles = hint.tiles;
  const int w = cairo_image_surface_get_width(tiles.front().picture.get());
  const int h = cairo_image_surface_get_height(tiles.front().picture.get());
  // count rounds up, so 18 frames at step 4 give frames 0, 4, 8, 12 and 16, filling one row of the
  // five columns; every cell takes the first frame's size.
  const int count = static_cast<int>((tiles.size() + step - 1) / step);
  const int columns = 5;
  const int rows = (count + columns - 1) / columns;
  SurfacePtr strip = makeSurface(columns * w, rows * h);
  ContextPtr cr = makeContext(strip);
  cairo_set_source_rgb(cr.get(), 0.12, 0.3, 0.45);
  cairo_paint(cr.get());
  for (int i = 0; i < count; ++i) {
    const auto& tile = tiles[static_cast<std::size_t>(i * step)];
    cairo_set_source_surface(cr.get(), tile.picture.get(), (i % columns) * w, (i / columns) * h);
    cairo_paint(cr.get());
  }
  cairo_surface_flush(strip.get());
  return strip;
}

}  // namespace

void writeMenuPreviews(const std::vector<RenderedAtlas>& atlases,
                       const std::filesystem::path& folder) {
  const RenderedAtlas* menu = findAtlas(atlases, names::ATLAS);
  // Without the menu atlas nothing at all is written, hint strips included.
  if (menu == nullptr) return;
  // Both sizes render every screen, and the size goes into each file name, such as _1920x1080.png.
  for (ScreenSize size : {ScreenSize{1024, 600}, ScreenSize{1920, 1080}}) {
    const std::string suffix =
        "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    for (const char* themeId : {assets::theme::BLUE, assets::theme::YELLOW, assets::theme::GREEN}) {
      if (const RenderedAtlas* theme = findAtlas(atlases, themeId)) {
        writeIfChanged(folder / ("menu_main_" + std::string(themeId) + suffix),
                       encodePng(drawScreen(*menu, *theme, size, mainScreen())));
      }
    }
    // Each of these screens is drawn over both the orange and the blue theme.
    const std::pair<const char*, std::vector<Placed>> screens[] = {
        {"themes", themesScreen()},
        {"emh", difficultyScreen()},
        {"play", playScreen()},
        {"game_exit_end", gameAndExitScreens()},
        {"settings", settingsScreen()}};
    for (const auto& [name, items] : screens) {
      for (const char* themeId : {assets::theme::ORANGE, assets::theme::BLUE}) {
        if (const RenderedAtlas* theme = findAtlas(atlases, themeId)) {
          writeIfChanged(
              folder / ("menu_" + std::string(name) + "_" + std::string(themeId) + suffix),
              encodePng(drawScreen(*menu, *theme, size, items)));
        }
      }
    }
    for (const char* themeId : {assets::theme::YELLOW, assets::theme::RED}) {
      if (const RenderedAtlas* theme = findAtlas(atlases, themeId)) {
        writeIfChanged(
            folder / ("menu_leaderboard_" + std::string(themeId) + suffix),
            encodePng(drawScreen(*menu, *theme, size, leaderboardScreen(), leaderboardRows())));
      }
    }
    if (const RenderedAtlas* theme = findAtlas(atlases, assets::theme::CYAN)) {
      writeIfChanged(folder / ("menu_lang" + suffix),
                     encodePng(drawScreen(*menu, *theme, size, languageScreen())));
      // The intro screen is the logo alone at the centre, sharing the cyan background with the
      // language screen.
      writeIfChanged(folder / ("menu_intro" + suffix),
                     encodePng(drawScreen(*menu, *theme, size, {{names::LOGO, 0.5, 0.5}})));
    }
  }
  // Hint strips do not depend on screen size, so they are written once, after the size loop.
  for (int length : assets::hint::LINE_LENGTHS) {
    const std::string symbol = assets::hintSymbol(length);
    if (const RenderedAtlas* hint = findAtlas(atlases, symbol)) {
      writeIfChanged(folder / ("hint_" + symbol + ".png"), encodePng(hintStrip(*hint, 4)));
    }
  }
}

}  // namespace assetgen

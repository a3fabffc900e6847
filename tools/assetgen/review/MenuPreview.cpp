#include "review/MenuPreview.h"

#include <algorithm>
#include <string>

#include "core/AssetNames.h"
#include "output/OutputFile.h"

namespace assetgen {

namespace {

namespace assets = tavrin::core::assets;
namespace names = assets::menu;

struct Placed {
  std::string tile;
  double x;  // share of the screen's width
  double y;  // share of the screen's height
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

void drawTile(cairo_t* cr, const RenderedTile& tile, double x, double y, double scale) {
  const double w = cairo_image_surface_get_width(tile.picture.get());
  const double h = cairo_image_surface_get_height(tile.picture.get());
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, tile.picture.get(), -w / 2, -h / 2);
  cairo_paint(cr);
  cairo_restore(cr);
}

SurfacePtr drawScreen(const RenderedAtlas& menu, const RenderedAtlas& theme, ScreenSize size,
                      const std::vector<Placed>& items) {
  SurfacePtr screen = makeSurface(size.width, size.height);
  ContextPtr cr = makeContext(screen);
  const double scaleX = size.width / 1024.0;
  const double scaleY = size.height / 600.0;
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
    if (const RenderedTile* tile = menu.find(item.tile)) {
      drawTile(cr.get(), *tile, item.x * size.width, item.y * size.height, scale);
    }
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
    items.push_back({names::LANGUAGES[i], 0.1 + 0.16 * static_cast<double>(i), 0.5});
  }
  items.push_back({assets::selectedTile(names::SOUND_MUSIC), 0.5, 0.85});
  return items;
}

// Every `step`-th frame of a hint side by side, on a dark ground.
SurfacePtr hintStrip(const RenderedAtlas& hint, int step) {
  const auto& tiles = hint.tiles;
  const int w = cairo_image_surface_get_width(tiles.front().picture.get());
  const int h = cairo_image_surface_get_height(tiles.front().picture.get());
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
  if (menu == nullptr) return;
  for (ScreenSize size : {ScreenSize{1024, 600}, ScreenSize{1920, 1080}}) {
    const std::string suffix =
        "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
    for (const char* themeId : {assets::theme::BLUE, assets::theme::YELLOW, assets::theme::GREEN}) {
      if (const RenderedAtlas* theme = findAtlas(atlases, themeId)) {
        writeIfChanged(folder / ("menu_main_" + std::string(themeId) + suffix),
                       encodePng(drawScreen(*menu, *theme, size, mainScreen())));
      }
    }
    if (const RenderedAtlas* theme = findAtlas(atlases, assets::theme::CYAN)) {
      writeIfChanged(folder / ("menu_lang" + suffix),
                     encodePng(drawScreen(*menu, *theme, size, languageScreen())));
      writeIfChanged(folder / ("menu_intro" + suffix),
                     encodePng(drawScreen(*menu, *theme, size, {{names::LOGO, 0.5, 0.5}})));
    }
  }
  for (int length : assets::hint::LINE_LENGTHS) {
    const std::string symbol = assets::hintSymbol(length);
    if (const RenderedAtlas* hint = findAtlas(atlases, symbol)) {
      writeIfChanged(folder / ("hint_" + symbol + ".png"), encodePng(hintStrip(*hint, 4)));
    }
  }
}

}  // namespace assetgen

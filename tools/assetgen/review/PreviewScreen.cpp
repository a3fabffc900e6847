/*
 * Draws one mock game screen per theme atlas that has a board layout, at the design resolution,
 * and writes it as a PNG. The board atlas supplies cells, balls, marker, burst, star and banner;
 * the theme supplies background, bottle and sparkles. drawCentred silently skips any tile an atlas
 * lacks, and each theme's index picks its ball style and seeds its ball placement.
 */
#include "review/PreviewScreen.h"

#include <map>
#include <string>

#include "core/AssetNames.h"
#include "core/DesignLayout.h"
#include "game/rules/BoardLayouts.h"
#include "output/OutputFile.h"
#include "paint/Random.h"

namespace assetgen {

namespace {

namespace assets = tavrin::core::assets;
using tavrin::core::DesignLayout;

// Layout positions are shares of the design size, turned into pixels here.
constexpr double kBoardX = DesignLayout::BOARD.x * DesignLayout::WIDTH;
constexpr double kBoardY = DesignLayout::BOARD.y * DesignLayout::HEIGHT;
constexpr double kBottleX = DesignLayout::BOTTLE.x * DesignLayout::WIDTH;
constexpr double kBottleY = DesignLayout::BOTTLE.y * DesignLayout::HEIGHT;
constexpr int kCell = DesignLayout::CELL;

void drawCentred(cairo_t* cr, const RenderedTile* tile, double x, double y, double scale = 1) {
  if (tile == nullptr) return;
  const double w = cairo_image_surface_get_width(tile->picture.get());
  const double h = cairo_image_surface_get_height(tile->picture.get());
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, tile->picture.get(), -w / 2, -h / 2);
  cairo_paint(cr);
  cairo_restore(cr);
}

void drawScreen(cairo_t* cr, const RenderedAtlas& board, const RenderedAtlas& theme, int index) {
  if (const RenderedTile* back = theme.find(assets::themeTile::BACK)) {
    cairo_set_source_surface(cr, back->picture.get(), 0, 0);
    cairo_paint(cr);
  } else {
    cairo_set_source_rgb(cr, 0.05, 0.02, 0.15);
    cairo_paint(cr);
  }
  const std::string_view mask = tavrin::game::BoardLayouts::mask(theme.atlas->id());
  const char* style =
      assets::BALL_STYLES[static_cast<std::size_t>(index) % assets::BALL_STYLES.size()];
  Random random(static_cast<std::uint32_t>(index + 1));
  double selectX = -1;
  double selectY = -1;
  // The mask is read as 81 characters, a 9x9 grid taken column by column: cell 10 lands one cell
  // right and one down from the board's corner, and only '1' cells are drawn.
  for (int cell = 0; cell < 81; ++cell) {
    if (mask[static_cast<std::size_t>(cell)] != '1') continue;
    const double x = kBoardX + kCell * (cell / 9);
    const double y = kBoardY + kCell * (cell % 9);
    drawCentred(cr, board.find(assets::board::CELL), x, y);
    // Both numbers are drawn for every open cell, in this order, so changing either use shifts
    // every later ball. A roll below 0.45 draws a full ball, one from 0.45 up to 0.52 a small one
    // at 0.3 scale, and anything else leaves the cell empty.
    const double roll = random.next();
    const std::string ball =
        assets::ballTile(style, assets::BALL_COLORS[static_cast<std::size_t>(random.next() * 7)]);
    if (roll < 0.45) {
      drawCentred(cr, board.find(ball), x, y);
      // The first full ball gets the selection marker.
      if (selectX < 0) {
        selectX = x;
        selectY = y;
      }
    } else if (roll < 0.52) {
      drawCentred(cr, board.find(ball), x, y, 0.3);
    }
  }
  drawCentred(cr, board.find(assets::board::SELECT), selectX, selectY);
  // Frame 2 of the burst sits on the centre cell, column 4 and row 4.
  drawCentred(cr, board.find(assets::frameTile(assets::board::BLOW, 2)), kBoardX + kCell * 4,
              kBoardY + kCell * 4);
  drawCentred(cr, board.find(assets::board::STAR), 380, 250);

  if (const RenderedTile* banner = board.find(assets::board::LEVEL_UP)) {
    cairo_set_source_surface(cr, banner->picture.get(), 0, 60);
    cairo_paint(cr);
  }
  // The bottle two thirds full: its contents show through a rectangle rising from the bottom.
  if (const RenderedTile* contents = theme.find(assets::themeTile::CONTENTS)) {
    const double w = cairo_image_surface_get_width(contents->picture.get());
    const double h = cairo_image_surface_get_height(contents->picture.get());
    cairo_save(cr);
    // The clip keeps the bottom 66% of the centred contents picture: for h = 300 it spans from
    // kBottleY - 48 down to kBottleY + 150.
    cairo_rectangle(cr, kBottleX - w / 2, kBottleY + h / 2 - h * 0.66, w, h * 0.66);
    cairo_clip(cr);
    drawCentred(cr, contents, kBottleX, kBottleY);
    cairo_restore(cr);
  }
  // The bottle is drawn after the contents so that it frames them.
  drawCentred(cr, theme.find(assets::themeTile::BOTTLE), kBottleX, kBottleY);
  const auto sparkle = [&theme](int i) {
    return theme.find(assets::frameTile(assets::themeTile::SPARKLE, i));
  };
  drawCentred(cr, sparkle(0), kBottleX - 50, kBottleY - 80);
  drawCentred(cr, sparkle(3), kBottleX + 60, kBottleY + 40);
  drawCentred(cr, sparkle(5), kBottleX - 20, kBottleY + 120);
}

}  // namespace

void writePreviews(const std::vector<RenderedAtlas>& atlases, const std::filesystem::path& folder) {
  const RenderedAtlas* board = nullptr;
  for (const auto& atlas : atlases) {
    // The loop does not stop at a match, so the last atlas with the board id is used.
    if (atlas.atlas->id() == assets::board::ATLAS) board = &atlas;
  }
  if (board == nullptr) return;
  int index = 0;
  for (const auto& theme : atlases) {
    // index counts only the themes that are drawn, so a theme's ball style and seed depend on its
    // place among them.
    if (&theme == board || !tavrin::game::BoardLayouts::hasLayout(theme.atlas->id())) continue;
    SurfacePtr screen = makeSurface(DesignLayout::WIDTH, DesignLayout::HEIGHT);
    {
      // The inner scope ends the context before the surface is flushed and encoded.
      ContextPtr cr = makeContext(screen);
      drawScreen(cr.get(), *board, theme, index++);
    }
    cairo_surface_flush(screen.get());
    writeIfChanged(folder / ("preview_" + theme.atlas->id() + ".png"), encodePng(screen));
  }
}

}  // namespace assetgen

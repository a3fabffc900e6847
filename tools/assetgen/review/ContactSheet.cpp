/*
 * Builds one review image that lists every atlas under a heading, its tiles flowed left to right
 * into rows on a fixed 1600-pixel width. layOut measures each atlas first so makeContactSheet can
 * size the surface, and the drawing pass then walks the same rows, advancing x and y by the same
 * cell widths, row heights and margins; the two passes must stay in step or tiles run into the
 * next heading.
 */
#include "review/ContactSheet.h"

#include <algorithm>
#include <string>

namespace assetgen {

namespace {

constexpr int kSheetWidth = 1600;
constexpr int kMargin = 16;
constexpr int kLabel = 18;
constexpr int kHeading = 34;
constexpr double kLargest = 360;  // wider tiles are shown scaled down

struct Cell {
  const RenderedTile* tile;
  double scale;
  int width;
  int height;
};

struct Layout {
  struct Row {
    std::vector<Cell> cells;
    int height = 0;
  };
  std::vector<Row> rows;
  int height = 0;
};

Layout layOut(const RenderedAtlas& atlas) {
  Layout layout;
  Layout::Row row;
  int x = kMargin;
  for (const auto& tile : atlas.tiles) {
    const int w = cairo_image_surface_get_width(tile.picture.get());
    const int h = cairo_image_surface_get_height(tile.picture.get());
    // Only tiles larger than kLargest shrink: 720x360 gets scale 0.5 and a cell 360 wide and 180 +
    // 18 tall, while a 40x40 tile stays full size in a cell widened to 90 and 58 tall.
    const double scale = std::min(1.0, kLargest / std::max(w, h));
    Cell cell{&tile, scale, std::max(static_cast<int>(w * scale), 90),
              static_cast<int>(h * scale) + kLabel};
    // Wrapping waits until the row holds at least one cell, so no empty row is ever pushed.
    if (x + cell.width + kMargin > kSheetWidth && !row.cells.empty()) {
      layout.height += row.height + kMargin;
      layout.rows.push_back(std::move(row));
      row = {};
      x = kMargin;
    }
    x += cell.width + kMargin;
    row.height = std::max(row.height, cell.height);
    row.cells.push_back(cell);
  }
  if (!row.cells.empty()) {
    layout.height += row.height + kMargin;
    layout.rows.push_back(std::move(row));
  }
  return layout;
}

void checkers(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Squares are 10 pixels and alternate two greys; the clip trims the last row and column, so h =
  // 25 gives three rows, the third cut to 5 pixels.
  for (int j = 0; j * 10 < h; ++j) {
    for (int i = 0; i * 10 < w; ++i) {
      const double shade = (i + j) % 2 == 0 ? 0.78 : 0.62;
      cairo_set_source_rgb(cr, shade, shade, shade);
      cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace

SurfacePtr makeContactSheet(const std::vector<RenderedAtlas>& atlases) {
  std::vector<Layout> layouts;
  // With no atlases the sheet is just the top margin: 1600 wide and 16 tall.
  int height = kMargin;
  for (const auto& atlas : atlases) {
    layouts.push_back(layOut(atlas));
    height += kHeading + layouts.back().height;
  }
  SurfacePtr sheet = makeSurface(kSheetWidth, height);
  ContextPtr context = makeContext(sheet);
  cairo_t* cr = context.get();
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.2);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

  double y = kMargin;
  for (std::size_t a = 0; a < atlases.size(); ++a) {
    cairo_set_font_size(cr, 22);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, kMargin, y + 24);
    cairo_show_text(
        cr, (atlases[a].atlas->symbol() + "  " + atlases[a].atlas->descriptionPath()).c_str());
    y += kHeading;
    for (const auto& row : layouts[a].rows) {
      double x = kMargin;
      for (const auto& cell : row.cells) {
        const double w = cairo_image_surface_get_width(cell.tile->picture.get()) * cell.scale;
        const double h = cairo_image_surface_get_height(cell.tile->picture.get()) * cell.scale;
        checkers(cr, x, y, w, h);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, cell.scale, cell.scale);
        cairo_set_source_surface(cr, cell.tile->picture.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_font_size(cr, 12);
        cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
        // The name's baseline sits 13 pixels under the tile, inside the kLabel strip that layOut
        // reserved.
        cairo_move_to(cr, x, y + h + 13);
        cairo_show_text(cr, cell.tile->name.c_str());
        x += cell.width + kMargin;
      }
      y += row.height + kMargin;
    }
  }
  cairo_surface_flush(sheet.get());
  return sheet;
}

}  // namespace assetgen

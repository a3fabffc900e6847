/*
 * Draws the golden title lettering with a TitleFont it borrows by reference, so the font must
 * outlive the Lettering. width measures ink width at a size; fit shrinks a size until the text
 * plus its outline fits; draw layers a drop shadow, a plum outline, a white inner line, a gradient
 * face and a gloss.
 */
#include "art/Lettering.h"

#include <algorithm>

#include "paint/CairoHandles.h"
#include "paint/Rgb.h"

namespace assetgen::art {

double Lettering::width(cairo_t* cr, const char* text, double size) const {
  font_.use(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  return extents.width;
}

double Lettering::fit(cairo_t* cr, const char* text, double size, double maxWidth) const {
  // The outline adds about a seventh of the size around the glyphs.
  const double drawn = width(cr, text, size) + size * 0.16;
  return drawn <= maxWidth ? size : size * maxWidth / drawn;
}

void Lettering::draw(cairo_t* cr, const char* text, double centerX, double baseline,
                     double size) const {
  font_.use(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text, &extents);
  // Subtracting x_bearing centres the visible ink, not the text origin.
  const double x = centerX - extents.width / 2 - extents.x_bearing;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  cairo_new_path(cr);
  // The shadow is offset down and to the right in proportion to the size; it is stroked wider than
  // the outline so it peeks out from behind it.
  cairo_move_to(cr, x + size * 0.027, baseline + size * 0.053);
  cairo_text_path(cr, text);
  cairo_set_source_rgba(cr, 0.08, 0.0, 0.2, 0.45);
  cairo_set_line_width(cr, size * 0.16);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);

  cairo_new_path(cr);
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, text);
  setSource(cr, Rgb::hex(0x3B0A5E));
  cairo_set_line_width(cr, size * 0.14);
  cairo_stroke_preserve(cr);
  setSource(cr, Rgb{1, 1, 1});
  cairo_set_line_width(cr, size * 0.05);
  cairo_stroke_preserve(cr);
  const double top = baseline + extents.y_bearing;
  auto face = linear(0, top, 0, baseline);
  addStop(face.get(), 0, Rgb::hex(0xFFF6A8));
  addStop(face.get(), 0.45, Rgb::hex(0xFFC928));
  addStop(face.get(), 1, Rgb::hex(0xFF7A1A));
  useSource(cr, std::move(face));
  cairo_fill_preserve(cr);
  // Clipping to the glyph path keeps the gloss rectangle, the upper 42% of the glyph height, on
  // the face only.
  cairo_clip(cr);
  cairo_rectangle(cr, x + extents.x_bearing - size, top - size * 0.07, extents.width + 2 * size,
                  (baseline - top) * 0.42 + size * 0.07);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::art

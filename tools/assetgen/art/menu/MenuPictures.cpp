/*
 * Paints the two lettered menu pictures, with sizes that follow the tile's height. Each call opens
 * the title font into a local object, from the stored path or as a default TitleFont when there is
 * none. The logo is a gold ring round a purple jewel and star, with the ball colours arched above,
 * the name fitted below, and a white "GAMES" on a plum band. The title fits its words to the tile
 * over a gently curved string of balls.
 */
#include "art/menu/MenuPictures.h"

#include <cmath>
#include <numbers>

#include "art/BallPainter.h"
#include "art/BoardPiecePainter.h"
#include "art/Lettering.h"
#include "art/Palette.h"
#include "art/TileMargin.h"
#include "paint/CairoHandles.h"
#include "paint/Glow.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

TitleFont openFont(const std::optional<std::filesystem::path>& file) {
  return file ? TitleFont(*file) : TitleFont();
}

void whiteSparkle(cairo_t* cr, double cx, double cy, double radius) {
  softGlow(cr, cx, cy, radius * 1.6, Rgb{1, 1, 1}, 0.7);
  shapes::sparkle(cr, cx, cy, radius);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

}  // namespace

void MenuPictures::paintLogo(cairo_t* cr, int width, int height) const {
  const TitleFont font = openFont(font_);
  const Lettering lettering(font);
  const double cx = width / 2.0;
  const double emblemY = height * 0.36;
  const double emblemR = height * 0.24;

  // The emblem: a purple jewel in a golden ring, a star at its heart, the ball colours above.
  softGlow(cr, cx, emblemY, emblemR * 1.45, Rgb::hex(0xFFE6FA), 0.9, 0.5, 0.5);
  const auto& colors = ballColors();
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // On an arc over the top, clear of the name below.
    const double a = kPi * (0.85 + 1.3 * static_cast<double>(i) / (colors.size() - 1));
    paintBall(cr, BallStyle::STONES, static_cast<int>(i), cx + std::cos(a) * emblemR * 1.12,
              emblemY + std::sin(a) * emblemR * 1.12, emblemR * 0.2);
  }
  // The ring disc at 0.86 lies under the jewel at 0.72, leaving a gold band 0.14 of the radius
  // wide.
  cairo_arc(cr, cx, emblemY, emblemR * 0.86, 0, 2 * kPi);
  auto ring = linear(0, emblemY - emblemR, 0, emblemY + emblemR);
  addStop(ring.get(), 0, Rgb::hex(0xFFF3A0));
  addStop(ring.get(), 0.5, Rgb::hex(0xFFB41E));
  addStop(ring.get(), 1, Rgb::hex(0xC0620A));
  useSource(cr, std::move(ring));
  cairo_fill(cr);
  cairo_arc(cr, cx, emblemY, emblemR * 0.72, 0, 2 * kPi);
  auto jewel = radial(cx - emblemR * 0.25, emblemY - emblemR * 0.3, 0, cx, emblemY, emblemR * 0.8);
  addStop(jewel.get(), 0, Rgb::hex(0xE7A6FF));
  addStop(jewel.get(), 0.5, Rgb::hex(0x8E2BD6));
  addStop(jewel.get(), 1, Rgb::hex(0x3E0A74));
  useSource(cr, std::move(jewel));
  cairo_fill(cr);
  paintGoldStar(cr, cx, emblemY + emblemR * 0.03, emblemR * 0.5);

  const double nameSize = lettering.fit(cr, "Tavrin", height * 0.3, width - 2 * kTileMargin);
  lettering.draw(cr, "Tavrin", cx, height * 0.8, nameSize);

  // "GAMES" small and white under the name, on a plum band.
  const char* games = "GAMES";
  // The font is set before measuring so that the extents match the text that is drawn.
  font.use(cr, height * 0.085);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, games, &extents);
  const double bandW = extents.width + height * 0.12;
  const double bandH = height * 0.11;
  const double bandY = height * 0.84;
  shapes::roundedRect(cr, cx - bandW / 2, bandY, bandW, bandH, bandH / 2);
  setSource(cr, Rgb::hex(0x3B0A5E));
  cairo_fill(cr);
  // Subtracting x_bearing centres the ink across the band. The baseline is placed so that the
  // middle of the ink box falls on the middle of the band.
  cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing,
                bandY + bandH / 2 - extents.y_bearing - extents.height / 2);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_show_text(cr, games);

  // The sparkles are drawn last, over the emblem and the lettering.
  whiteSparkle(cr, cx + emblemR * 0.9, emblemY - emblemR * 0.75, height * 0.035);
  whiteSparkle(cr, cx - emblemR * 1.05, emblemY + emblemR * 0.2, height * 0.025);
}

void MenuPictures::paintTitle(cairo_t* cr, int width, int height) const {
  const TitleFont font = openFont(font_);
  const Lettering lettering(font);
  const char* title = "Vestrel Vudev";
  const double size = lettering.fit(cr, title, height * 0.62, width - 2 * kTileMargin);
  const double baseline = height * 0.66;
  lettering.draw(cr, title, width / 2.0, baseline, size);

  // The seven ball colours as a string of small balls under the words.
  const auto& colors = ballColors();
  const double r = height * 0.075;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    // t spreads the balls evenly from the centre. With 7 colours t runs from −1 to 1 in thirds, so
    // the outer balls sit 7.5 radii out and a quarter radius lower, making a slight smile.
    const double t = (static_cast<double>(i) - (colors.size() - 1) / 2.0) / 3.0;
    paintBall(cr, BallStyle::STONES, static_cast<int>(i), width / 2.0 + t * r * 7.5,
              height * 0.84 + t * t * r * 0.25, r);
  }
  whiteSparkle(cr, width * 0.1, height * 0.2, height * 0.06);
  whiteSparkle(cr, width * 0.91, height * 0.58, height * 0.045);
}

}  // namespace assetgen::art

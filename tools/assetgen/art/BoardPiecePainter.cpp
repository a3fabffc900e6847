#include "art/BoardPiecePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "paint/CairoHandles.h"
#include "paint/Glow.h"
#include "paint/Random.h"
#include "paint/Rgb.h"
#include "paint/Shapes.h"

namespace assetgen::art {

namespace {

constexpr double kPi = std::numbers::pi;

}  // namespace

void paintCell(cairo_t* cr, int width, int height) {
  const double inset = 2.0;
  const double w = width - 2 * inset;
  const double h = height - 2 * inset;
  const double radius = width * 0.16;

  // A dark translucent well: it calms any background under the balls and keeps them bright.
  shapes::roundedRect(cr, inset, inset, w, h, radius);
  auto well = linear(0, inset, 0, height - inset);
  cairo_pattern_add_color_stop_rgba(well.get(), 0, 0.03, 0.05, 0.16, 0.5);
  cairo_pattern_add_color_stop_rgba(well.get(), 1, 0.05, 0.08, 0.22, 0.32);
  useSource(cr, std::move(well));
  cairo_fill(cr);

  // Inner shadow along the top edge makes it read as sunk into the board.
  cairo_save(cr);
  shapes::roundedRect(cr, inset, inset, w, h, radius);
  cairo_clip(cr);
  shapes::roundedRect(cr, inset, inset + 2.5, w, h, radius);
  cairo_set_source_rgba(cr, 0, 0, 0.05, 0.35);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_restore(cr);

  // A light lower rim, strongest at the bottom, catches the light on dark backgrounds.
  shapes::roundedRect(cr, inset + 0.6, inset + 0.6, w - 1.2, h - 1.2, radius - 0.6);
  auto rim = linear(0, inset, 0, height - inset);
  cairo_pattern_add_color_stop_rgba(rim.get(), 0, 1, 1, 1, 0.08);
  cairo_pattern_add_color_stop_rgba(rim.get(), 0.6, 1, 1, 1, 0.16);
  cairo_pattern_add_color_stop_rgba(rim.get(), 1, 1, 1, 1, 0.5);
  useSource(cr, std::move(rim));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void paintSelectionRing(cairo_t* cr, int width, int height) {
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  const double radius = std::min(width, height) / 2.0 - 3.2;
  const int arrows = 4;
  const double span = 2 * kPi / arrows * 0.62;
  for (int pass = 0; pass < 2; ++pass) {
    // First a dark outline so the ring reads on light balls, then the bright ring on top.
    const bool outline = pass == 0;
    for (int i = 0; i < arrows; ++i) {
      const double start = -kPi / 2 + 2 * kPi * i / arrows;
      const double end = start + span;
      cairo_new_path(cr);
      cairo_arc(cr, cx, cy, radius, start, end - 0.12);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, outline ? 6.0 : 3.2);
      if (outline) {
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.25, 0.7);
      } else {
        auto shine = linear(cx - radius, cy - radius, cx + radius, cy + radius);
        cairo_pattern_add_color_stop_rgb(shine.get(), 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(shine.get(), 1, 1, 0.93, 0.55);
        useSource(cr, std::move(shine));
      }
      cairo_stroke(cr);

      // Arrow head at the leading end, pointing along the turn.
      const double tipAngle = end + 0.05;
      const double back = end - 0.3;
      const double grow = outline ? 1.7 : 0;
      const double tx = cx + radius * std::cos(tipAngle);
      const double ty = cy + radius * std::sin(tipAngle);
      const double ox = cx + (radius + 4.6 + grow) * std::cos(back);
      const double oy = cy + (radius + 4.6 + grow) * std::sin(back);
      const double ix = cx + (radius - 4.6 - grow) * std::cos(back);
      const double iy = cy + (radius - 4.6 - grow) * std::sin(back);
      shapes::polygon(
          cr, {{tx + std::cos(tipAngle + kPi / 2) * grow, ty + std::sin(tipAngle + kPi / 2) * grow},
               {ox, oy},
               {ix, iy}});
      if (outline) {
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.25, 0.7);
      } else {
        cairo_set_source_rgb(cr, 1, 0.96, 0.7);
      }
      cairo_fill(cr);
    }
  }
}

void paintBurst(cairo_t* cr, int width, int height, int frame, int frames) {
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  const double reach = std::min(width, height) / 2.0;
  const double t = static_cast<double>(frame) / (frames - 1);  // 0 = flash .. 1 = last dust
  const double fade = 1 - t;
  const Rgb gold = Rgb::hex(0xFFD23F);
  const Rgb white{1, 1, 1};

  // A bright flash that swells and dies away.
  softGlow(cr, cx, cy, reach * (0.5 + 0.45 * t), gold, 0.95 * fade * fade);
  softGlow(cr, cx, cy, reach * (0.42 + 0.2 * t), white, std::max(0.0, 1.0 - 1.6 * t));

  // The shock ring widens and thins out.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, reach * (0.28 + 0.6 * t), 0, 2 * kPi);
  setSource(cr, white.mix(gold, t), 0.95 * fade);
  cairo_set_line_width(cr, 1.5 + 6 * fade);
  cairo_stroke(cr);

  // Sparks fly out on fixed rays, each at its own speed, shrinking as they go.
  Random random(7);
  const int sparks = 10;
  for (int i = 0; i < sparks; ++i) {
    const double angle = 2 * kPi * i / sparks + random.range(-0.2, 0.2);
    const double speed = random.range(0.7, 1.0);
    const double size = random.range(0.8, 1.2);
    const double distance = reach * (0.2 + 0.68 * speed * std::sqrt(t));
    const double x = cx + std::cos(angle) * distance;
    const double y = cy + std::sin(angle) * distance;
    const Rgb color = i % 3 == 0 ? white : (i % 3 == 1 ? gold : Rgb::hex(0xFF9BD2));
    const double alpha = std::max(0.0, 1 - 0.8 * t * t);
    const double radius = reach * 0.3 * size * (1.0 - 0.55 * t);
    softGlow(cr, x, y, radius * 1.3, color, 0.6 * alpha);
    shapes::sparkle(cr, x, y, radius, 0.2);
    setSource(cr, color.lighter(0.55), alpha);
    cairo_fill(cr);
  }
}

void paintGoldStar(cairo_t* cr, double cx, double cy, double radius, double rotation) {
  const double inner = radius * 0.46;
  shapes::star(cr, cx, cy, 5, radius, inner, rotation);
  auto body = radial(cx - radius * 0.25, cy - radius * 0.35, 0, cx, cy, radius);
  addStop(body.get(), 0, Rgb::hex(0xFFFBD0));
  addStop(body.get(), 0.45, Rgb::hex(0xFFD83A));
  addStop(body.get(), 1, Rgb::hex(0xF29100));
  useSource(cr, std::move(body));
  cairo_fill_preserve(cr);
  setSource(cr, Rgb::hex(0xA04E00), 0.9);
  cairo_set_line_width(cr, std::max(1.0, radius * 0.09));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  // Gloss on the upper half.
  cairo_save(cr);
  shapes::star(cr, cx, cy, 5, radius * 0.78, inner * 0.78, rotation);
  cairo_clip(cr);
  shapes::ellipse(cr, cx - radius * 0.15, cy - radius * 0.45, radius * 0.7, radius * 0.38);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
}

void paintFlyingStar(cairo_t* cr, int width, int height) {
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  const double radius = std::min(width, height) / 2.0;
  softGlow(cr, cx, cy, radius, Rgb::hex(0xFFE066), 0.55);
  paintGoldStar(cr, cx, cy + radius * 0.05, radius * 0.72);
}

void paintLevelUpBanner(cairo_t* cr, int width, int height) {
  const double top = height * 0.2;
  const double bottom = height * 0.8;
  const double mid = (top + bottom) / 2;
  const double tailStart = width - 62.0;
  const double badgeX = height * 0.5 + 6;
  const double badgeR = height * 0.44;

  // The ribbon's folded tail, a shade darker, behind the band.
  shapes::polygon(cr, {{tailStart - 10, top + 10},
                       {width - 2.0, top + 10},
                       {width - 24.0, mid + 5},
                       {width - 2.0, bottom + 2},
                       {tailStart - 10, bottom + 2}});
  auto tail = linear(0, top, 0, bottom);
  addStop(tail.get(), 0, Rgb::hex(0xB23BD6));
  addStop(tail.get(), 1, Rgb::hex(0x5B1477));
  useSource(cr, std::move(tail));
  cairo_fill_preserve(cr);
  setSource(cr, Rgb::hex(0x3A0A52));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  // The band, entering from the screen's edge.
  shapes::polygon(cr, {{0, top},
                       {tailStart, top},
                       {tailStart + 14, mid - 4},
                       {tailStart, bottom - 8},
                       {0, bottom - 8}});
  auto band = linear(0, top, 0, bottom - 8);
  addStop(band.get(), 0, Rgb::hex(0xF27CFF));
  addStop(band.get(), 0.45, Rgb::hex(0xC23BE6));
  addStop(band.get(), 1, Rgb::hex(0x7A1FA8));
  useSource(cr, std::move(band));
  cairo_fill_preserve(cr);
  setSource(cr, Rgb::hex(0x3A0A52));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Stitching along both edges.
  const double dashes[] = {6, 4};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_move_to(cr, 0, top + 6);
  cairo_line_to(cr, tailStart - 2, top + 6);
  cairo_move_to(cr, 0, bottom - 14);
  cairo_line_to(cr, tailStart - 2, bottom - 14);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  // Sheen along the top of the band.
  cairo_rectangle(cr, 0, top + 2, tailStart, (bottom - top) * 0.22);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
  cairo_fill(cr);

  // Three stars on the band, the middle one largest.
  const double starsFrom = badgeX + badgeR + 36;
  const double step = (tailStart - 30 - starsFrom) / 2;
  for (int i = 0; i < 3; ++i) {
    const double size = i == 1 ? (bottom - top) * 0.56 : (bottom - top) * 0.42;
    paintGoldStar(cr, starsFrom + step * i, mid - 2 + (i == 1 ? -3 : 2), size, (i - 1) * 0.18);
  }

  // The badge with an upward arrow.
  cairo_arc(cr, badgeX, mid, badgeR + 3, 0, 2 * kPi);
  setSource(cr, Rgb::hex(0x3A0A52));
  cairo_fill(cr);
  cairo_arc(cr, badgeX, mid, badgeR, 0, 2 * kPi);
  auto rim = linear(0, mid - badgeR, 0, mid + badgeR);
  addStop(rim.get(), 0, Rgb::hex(0xFFF3A0));
  addStop(rim.get(), 0.5, Rgb::hex(0xFFC21A));
  addStop(rim.get(), 1, Rgb::hex(0xD07A00));
  useSource(cr, std::move(rim));
  cairo_fill(cr);
  const double face = badgeR * 0.82;
  cairo_arc(cr, badgeX, mid, face, 0, 2 * kPi);
  auto disc = radial(badgeX - face * 0.3, mid - face * 0.4, 0, badgeX, mid, face);
  addStop(disc.get(), 0, Rgb::hex(0x9DF58A));
  addStop(disc.get(), 0.55, Rgb::hex(0x34C23E));
  addStop(disc.get(), 1, Rgb::hex(0x157A2A));
  useSource(cr, std::move(disc));
  cairo_fill(cr);

  const double a = face * 0.62;
  auto arrow = [&](double dx, double dy) {
    shapes::polygon(cr, {{badgeX + dx, mid - a + dy},
                         {badgeX + a * 0.9 + dx, mid + dy},
                         {badgeX + a * 0.36 + dx, mid + dy},
                         {badgeX + a * 0.36 + dx, mid + a * 0.92 + dy},
                         {badgeX - a * 0.36 + dx, mid + a * 0.92 + dy},
                         {badgeX - a * 0.36 + dx, mid + dy},
                         {badgeX - a * 0.9 + dx, mid + dy}});
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  arrow(0, 3);
  cairo_set_source_rgba(cr, 0, 0.25, 0.05, 0.5);
  cairo_fill(cr);
  arrow(0, 0);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  setSource(cr, Rgb::hex(0x0E5E1A));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  shapes::ellipse(cr, badgeX - face * 0.2, mid - face * 0.55, face * 0.55, face * 0.25);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_fill(cr);

  // Twinkles around the badge and the stars.
  const double twinkles[][3] = {{badgeX + badgeR * 0.9, top - 6, 9},
                                {starsFrom + step * 0.5, bottom + 4, 7},
                                {starsFrom + step * 1.55, top - 8, 10},
                                {tailStart - 8, bottom + 6, 6}};
  for (const auto& [x, y, r] : twinkles) {
    softGlow(cr, x, y, r * 1.6, Rgb::hex(0xFFF2A8), 0.6);
    shapes::sparkle(cr, x, y, r);
    cairo_set_source_rgb(cr, 1, 1, 0.92);
    cairo_fill(cr);
  }
}

}  // namespace assetgen::art

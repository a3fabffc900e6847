#include "art/BoardPiecePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/TileMargin.h"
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
  const double inset = kTileMargin;
  const double w = width - 2 * inset;
  const double h = height - 2 * inset;
  const double radius = width * 0.16;

  // Frosted glass: a pale veil lifts the cell off a dark background, and a faint cool tint
  // keeps it from turning muddy over warm ones.
  shapes::roundedRect(cr, inset, inset, w, h, radius);
  auto frost = linear(0, inset, 0, height - inset);
  cairo_pattern_add_color_stop_rgba(frost.get(), 0, 0.94, 0.97, 1, 0.34);
  cairo_pattern_add_color_stop_rgba(frost.get(), 0.5, 0.86, 0.91, 1, 0.24);
  cairo_pattern_add_color_stop_rgba(frost.get(), 1, 0.78, 0.84, 0.98, 0.3);
  useSource(cr, std::move(frost));
  cairo_fill(cr);

  // A soft hollow in the middle, where the ball sits, shades it back a little.
  auto hollow = radial(width / 2.0, height / 2.0, 0, width / 2.0, height / 2.0, w * 0.5);
  cairo_pattern_add_color_stop_rgba(hollow.get(), 0, 0.1, 0.12, 0.3, 0.16);
  cairo_pattern_add_color_stop_rgba(hollow.get(), 1, 0.1, 0.12, 0.3, 0);
  useSource(cr, std::move(hollow));
  shapes::roundedRect(cr, inset, inset, w, h, radius);
  cairo_fill(cr);

  // A dark hairline outside and a light rim inside it: one of the two stands out on any
  // background, light or dark.
  shapes::roundedRect(cr, inset + 0.5, inset + 0.5, w - 1, h - 1, radius - 0.5);
  cairo_set_source_rgba(cr, 0.05, 0.06, 0.2, 0.45);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  shapes::roundedRect(cr, inset + 1.75, inset + 1.75, w - 3.5, h - 3.5, radius - 1.75);
  auto rim = linear(0, inset, 0, height - inset);
  cairo_pattern_add_color_stop_rgba(rim.get(), 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(rim.get(), 0.5, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(rim.get(), 1, 1, 1, 1, 0.75);
  useSource(cr, std::move(rim));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void paintSelectionRing(cairo_t* cr, int width, int height) {
  const double cx = width / 2.0;
  const double cy = height / 2.0;
  const double outlineWidth = 6.0;
  // The ring hugs the ball's edge; its outline and arrow heads stay inside the tile's margin.
  const double radius = std::min(width, height) / 2.0 - kTileMargin - outlineWidth / 2 - 0.5;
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
      cairo_set_line_width(cr, outline ? outlineWidth : 3.2);
      if (outline) {
        cairo_set_source_rgba(cr, 0.1, 0.05, 0.25, 0.7);
      } else {
        auto shine = linear(cx - radius, cy - radius, cx + radius, cy + radius);
        cairo_pattern_add_color_stop_rgb(shine.get(), 0, 1, 1, 1);
        cairo_pattern_add_color_stop_rgb(shine.get(), 1, 1, 0.93, 0.55);
        useSource(cr, std::move(shine));
      }
      cairo_stroke(cr);

      // Arrow head at the leading end, pointing along the turn; it widens inwards, where there
      // is room, rather than out to the tile's edge.
      const double tipAngle = end + 0.05;
      const double back = end - 0.3;
      const double grow = outline ? 1.5 : 0;
      const double outward = 1.6 + grow;
      const double inward = 6.0 + grow;
      const double tx = cx + radius * std::cos(tipAngle);
      const double ty = cy + radius * std::sin(tipAngle);
      const double ox = cx + (radius + outward) * std::cos(back);
      const double oy = cy + (radius + outward) * std::sin(back);
      const double ix = cx + (radius - inward) * std::cos(back);
      const double iy = cy + (radius - inward) * std::sin(back);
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
  const double reach = std::min(width, height) / 2.0 - kTileMargin;
  const double t = static_cast<double>(frame) / (frames - 1);  // 0 = flash .. 1 = last dust
  const double fade = 1 - t;
  const Rgb hot = Rgb::hex(0xFFE24A);
  const Rgb flame = Rgb::hex(0xFF5A1E);
  const Rgb rose = Rgb::hex(0xE8208A);
  const Rgb white{1, 1, 1};

  // A saturated fireball: its orange and rose edge shows on pale backgrounds, its yellow and
  // white heart on dark ones. It swells and stays strong until the last frames.
  const double ball = reach * (0.72 + 0.22 * t);
  const double strength = std::pow(fade, 0.7);
  auto fire = radial(cx, cy, 0, cx, cy, ball);
  addStop(fire.get(), 0, white, strength);
  addStop(fire.get(), 0.3, hot, strength);
  addStop(fire.get(), 0.62, flame, 0.9 * strength);
  addStop(fire.get(), 0.85, rose, 0.45 * strength);
  addStop(fire.get(), 1, rose, 0);
  useSource(cr, std::move(fire));
  cairo_arc(cr, cx, cy, ball, 0, 2 * kPi);
  cairo_fill(cr);
  softGlow(cr, cx, cy, reach * 0.34, white, std::max(0.0, 1.0 - 1.5 * t), 0.4, 0.6);

  // The shock ring widens and thins out, dark-edged so that it shows on a light background.
  const double ringRadius = reach * (0.3 + 0.55 * t);
  const double ringWidth = 1.5 + 5 * fade;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, ringRadius, 0, 2 * kPi);
  setSource(cr, rose.darker(0.4), 0.6 * fade);
  cairo_set_line_width(cr, ringWidth + 2);
  cairo_stroke_preserve(cr);
  setSource(cr, white.mix(hot, 0.3 + 0.7 * t), fade);
  cairo_set_line_width(cr, ringWidth);
  cairo_stroke(cr);

  // Sparks fly out on fixed rays, each at its own speed, shrinking as they go.
  Random random(7);
  const int sparks = 10;
  for (int i = 0; i < sparks; ++i) {
    const double angle = 2 * kPi * i / sparks + random.range(-0.2, 0.2);
    const double speed = random.range(0.7, 1.0);
    const double size = random.range(0.8, 1.2);
    const double radius = reach * 0.28 * size * (1.0 - 0.55 * t);
    const double halo = radius * 1.25;
    const double distance = std::min(reach * (0.2 + 0.68 * speed * std::sqrt(t)), reach - halo);
    const double x = cx + std::cos(angle) * distance;
    const double y = cy + std::sin(angle) * distance;
    const Rgb color = i % 3 == 0 ? hot : (i % 3 == 1 ? flame : rose);
    const double alpha = std::max(0.0, 1 - 0.75 * t * t);
    softGlow(cr, x, y, halo, color, 0.7 * alpha);
    shapes::sparkle(cr, x, y, radius, 0.2);
    setSource(cr, color.darker(0.45), 0.7 * alpha);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke_preserve(cr);
    setSource(cr, color.lighter(0.5), alpha);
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
  const double radius = std::min(width, height) / 2.0 - kTileMargin;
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

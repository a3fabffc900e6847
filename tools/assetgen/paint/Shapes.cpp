/*
 * Adds closed outlines to the current path of a cairo context without filling or stroking them, so
 * the caller chooses the paint and the fill rule afterwards. Each shape starts with
 * cairo_new_sub_path, so several shapes can share one path without a line joining them to the
 * previous current point. regularPolygon only computes vertices, which polygon traces, and
 * upTriangle and diamond are built on those two. Angles follow cairo's y-down space, where -pi/2
 * points straight up.
 */
#include "paint/Shapes.h"

#include <cmath>
#include <numbers>

namespace assetgen::shapes {

namespace {
constexpr double kPi = std::numbers::pi;
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is clamped to half the shorter side: w 100, h 40 and radius 30 give r = 20, so the
  // short ends become full half circles.
  const double r = std::min(radius, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void polygon(cairo_t* cr, const std::vector<Point>& points) {
  cairo_new_sub_path(cr);
  for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
  cairo_close_path(cr);
}

std::vector<Point> regularPolygon(double cx, double cy, int sides, double radius, double angle) {
  std::vector<Point> points;
  for (int i = 0; i < sides; ++i) {
    const double a = angle + 2 * kPi * i / sides;
    points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
  }
  return points;
}

void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
          double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate, pi / points apart, and the -pi/2 offset puts vertex 0, an outer
    // tip, straight up; five points give 36 degrees per step.
    const double a = rotation - kPi / 2 + kPi * i / points;
    const double r = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double radius, double waist) {
  // Control points stay within w of the centre while the tips reach radius, so each side bows
  // inward: radius 100 with waist 0.18 gives w = 18.
  const double w = radius * waist;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - radius);
  cairo_curve_to(cr, cx + w * 0.4, cy - w, cx + w, cy - w * 0.4, cx + radius, cy);
  cairo_curve_to(cr, cx + w, cy + w * 0.4, cx + w * 0.4, cy + w, cx, cy + radius);
  cairo_curve_to(cr, cx - w * 0.4, cy + w, cx - w, cy + w * 0.4, cx - radius, cy);
  cairo_curve_to(cr, cx - w, cy - w * 0.4, cx - w * 0.4, cy - w, cx, cy - radius);
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
  const double s = size;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.95);
  cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.6, cx - s * 1.05, cy + s * 0.15, cx - s * 1.0,
                 cy - s * 0.35);
  cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.05, cx, cy - s * 0.5);
  cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0,
                 cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.15, cx + s * 0.35, cy + s * 0.6, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

void drop(cairo_t* cr, double cx, double cy, double size) {
  // The bottom is a half circle of radius 0.68 * size centred 0.3 * size below cy; size 100 puts
  // the tip at cy - 100 and the lowest point at cy + 98.
  const double r = size * 0.68;
  const double bottom = cy + size * 0.3;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy - size);
  cairo_curve_to(cr, cx + r * 0.35, cy - size * 0.5, cx + r, bottom - r * 0.75, cx + r, bottom);
  cairo_arc(cr, cx, bottom, r, 0, kPi);
  cairo_curve_to(cr, cx - r, bottom - r * 0.75, cx - r * 0.35, cy - size * 0.5, cx, cy - size);
  cairo_close_path(cr);
}

void crescent(cairo_t* cr, double cx, double cy, double radius) {
  // Outer circle, then the inner bite traced the other way round so that nonzero filling cuts it.
  const double bx = cx + radius * 0.45;
  const double by = cy - radius * 0.25;
  const double br = radius * 0.82;
  const double d = std::hypot(bx - cx, by - cy);
  // along runs from the outer centre to the chord through the two crossing points, and half is
  // half that chord. The fixed ratios make the circles cross for any positive radius: at radius 1
  // the crossings lie near (0.80, 0.44) and (0.11, -0.99) from the centre, and the outer arc spans
  // about 28 to 276 degrees, round the bottom and left.
  const double along = (radius * radius - br * br + d * d) / (2 * d);
  const double half = std::sqrt(radius * radius - along * along);
  const double ux = (bx - cx) / d;
  const double uy = (by - cy) / d;
  const double px = cx + ux * along;
  const double py = cy + uy * along;
  const double ax = px - uy * half;
  const double ay = py + ux * half;
  const double cx2 = px + uy * half;
  const double cy2 = py - ux * half;
  const double a1 = std::atan2(ay - cy, ax - cx);
  const double a2 = std::atan2(cy2 - cy, cx2 - cx);
  const double b1 = std::atan2(cy2 - by, cx2 - bx);
  const double b2 = std::atan2(ay - by, ax - bx);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, a1, a2 + (a2 < a1 ? 2 * kPi : 0));
  cairo_arc_negative(cr, bx, by, br, b1, b2);
  cairo_close_path(cr);
}

void clover(cairo_t* cr, double cx, double cy, double size) {
  const double r = size * 0.42;
  for (int i = 0; i < 3; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / 3;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + std::cos(a) * size * 0.48, cy - size * 0.12 + std::sin(a) * size * 0.48, r,
              0, 2 * kPi);
  }
  cairo_new_sub_path(cr);
  // The stem winds clockwise on screen, the same way as the circle arcs, so under nonzero filling
  // every overlap stays filled.
  cairo_move_to(cr, cx - size * 0.12, cy);
  cairo_line_to(cr, cx + size * 0.12, cy);
  cairo_line_to(cr, cx + size * 0.28, cy + size * 0.95);
  cairo_line_to(cr, cx - size * 0.28, cy + size * 0.95);
  cairo_close_path(cr);
}

void upTriangle(cairo_t* cr, double cx, double cy, double size) {
  polygon(cr, regularPolygon(cx, cy + size * 0.15, 3, size * 1.1, -kPi / 2));
}

void diamond(cairo_t* cr, double cx, double cy, double size) {
  polygon(cr, {{cx, cy - size}, {cx + size * 0.78, cy}, {cx, cy + size}, {cx - size * 0.78, cy}});
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The scale applies only while the arc is added, so the path stays elliptical after restore
  // while the caller's line width is left unscaled.
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

}  // namespace assetgen::shapes

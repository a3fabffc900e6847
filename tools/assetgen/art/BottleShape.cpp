#include "art/BottleShape.h"

#include <algorithm>
#include <cmath>

namespace assetgen::art {

BottleShape::BottleShape(std::vector<std::pair<double, double>> profile, double centerX,
                         double wall)
    : profile_(std::move(profile)), centerX_(centerX), wall_(wall) {}

double BottleShape::widest() const {
  double widest = 0;
  for (const auto& point : profile_) widest = std::max(widest, point.second);
  return widest;
}

double BottleShape::halfWidth(double y) const {
  // Cubic Hermite through the profile points, tangents from the neighbours (Catmull-Rom on uneven
  // steps): smooth shoulders without overshooting flat walls.
  const auto& p = profile_;
  if (y <= p.front().first) return p.front().second;
  if (y >= p.back().first) return p.back().second;
  std::size_t k = 0;
  while (p[k + 1].first < y) ++k;
  auto tangent = [&](std::size_t i) {
    if (i == 0 || i + 1 == p.size()) return 0.0;
    const double left = (p[i].second - p[i - 1].second) / (p[i].first - p[i - 1].first);
    const double right = (p[i + 1].second - p[i].second) / (p[i + 1].first - p[i].first);
    if (left * right <= 0) return 0.0;  // keeps a flat wall or a turning point flat
    return (left + right) / 2;
  };
  const double y0 = p[k].first;
  const double y1 = p[k + 1].first;
  const double h = y1 - y0;
  const double t = (y - y0) / h;
  const double t2 = t * t;
  const double t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p[k].second + (t3 - 2 * t2 + t) * h * tangent(k) +
         (-2 * t3 + 3 * t2) * p[k + 1].second + (t3 - t2) * h * tangent(k + 1);
}

double BottleShape::slope(double y) const { return (halfWidth(y + 0.5) - halfWidth(y - 0.5)); }

double BottleShape::innerHalfWidth(double y) const {
  // Offsetting along the wall's normal keeps the glass equally thick on slanted shoulders.
  return std::max(0.0, halfWidth(y) - wall_ * std::sqrt(1 + slope(y) * slope(y)));
}

void BottleShape::trace(cairo_t* cr, double from, double to, bool inner) const {
  auto width = [&](double y) { return inner ? innerHalfWidth(y) : halfWidth(y); };
  cairo_new_sub_path(cr);
  for (double y = from; y <= to; y += 1) cairo_line_to(cr, centerX_ + width(y), y);
  // A slightly domed base.
  const double base = width(to);
  cairo_curve_to(cr, centerX_ + base * 0.6, to + 3, centerX_ - base * 0.6, to + 3, centerX_ - base,
                 to);
  for (double y = to; y >= from; y -= 1) cairo_line_to(cr, centerX_ - width(y), y);
  cairo_close_path(cr);
}

void BottleShape::outerPath(cairo_t* cr) const { trace(cr, top(), bottom() - 3, false); }

void BottleShape::innerPath(cairo_t* cr) const { trace(cr, top(), innerBottom(), true); }

}  // namespace assetgen::art

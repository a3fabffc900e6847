#pragma once

#include <cairo.h>

#include <utility>
#include <vector>

namespace assetgen::shapes {

using Point = std::pair<double, double>;

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void polygon(cairo_t* cr, const std::vector<Point>& points);
// Vertices of a regular polygon; the first one points along `angle` (radians, 0 = right, y down).
std::vector<Point> regularPolygon(double cx, double cy, int sides, double radius, double angle);
// A star with `points` tips; `rotation` 0 puts one tip straight up.
void star(cairo_t* cr, double cx, double cy, int points, double outer, double inner,
          double rotation = 0);
// A four-pointed sparkle with concave sides.
void sparkle(cairo_t* cr, double cx, double cy, double radius, double waist = 0.18);
void heart(cairo_t* cr, double cx, double cy, double size);
void drop(cairo_t* cr, double cx, double cy, double size);
void crescent(cairo_t* cr, double cx, double cy, double radius);
void clover(cairo_t* cr, double cx, double cy, double size);
void upTriangle(cairo_t* cr, double cx, double cy, double size);
void diamond(cairo_t* cr, double cx, double cy, double size);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

}  // namespace assetgen::shapes

#pragma once

#include <cairo.h>

#include <vector>

#include "paint/Rgb.h"

namespace assetgen::art::scenery {

struct Wave {
  double amplitude;
  double length;  // pixels per full swing
  double phase;
};

// Vertical gradient over the whole picture through colours at the given heights (0..1).
void skyGradient(cairo_t* cr, int width, int height,
                 const std::vector<std::pair<double, Rgb>>& stops);
// A band of land whose top edge rolls as the sum of `waves` around `baseY`, filled down to the
// bottom.
void hillPath(cairo_t* cr, int width, int height, double baseY, const std::vector<Wave>& waves);
double hillTop(double x, double baseY, const std::vector<Wave>& waves);
void fillHill(cairo_t* cr, int width, int height, double baseY, const std::vector<Wave>& waves,
              const Rgb& top, const Rgb& bottom);
void glow(cairo_t* cr, double cx, double cy, double radius, const Rgb& color, double alpha);
// A puffy cloud of overlapping circles, shaded underneath.
void cloud(cairo_t* cr, double cx, double cy, double size, double alpha, const Rgb& shade);
// A gentle darkening towards the edges that draws the eye to the middle.
void vignette(cairo_t* cr, int width, int height, double alpha);

}  // namespace assetgen::art::scenery

#pragma once

#include <cairo.h>

#include "paint/Rgb.h"

namespace assetgen {

// A round soft light: full `alpha` at the centre, `midShare` of it at `midStop` of the radius,
// nothing at the rim.
void softGlow(cairo_t* cr, double cx, double cy, double radius, const Rgb& color, double alpha,
              double midStop = 0.4, double midShare = 0.45);

}  // namespace assetgen

#pragma once

#include <cairo.h>

#include "paint/IconSet.h"

namespace assetgen::art {

// The white hand with a dark outline and soft shadow that shows the player a gesture; drawn with
// its fingertip at (tipX, tipY) in a square of side `size`. A pressed hand has a ring of radius
// `ringRadius` round its fingertip.
void paintPointingHand(cairo_t* cr, const IconSet& icons, double tipX, double tipY, double size,
                       double ringRadius = 0);

}  // namespace assetgen::art

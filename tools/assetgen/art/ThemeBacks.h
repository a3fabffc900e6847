#pragma once

#include <cairo.h>

namespace assetgen::art {

// The themes' full-screen backgrounds, drawn for the 1024 x 600 design screen. The board
// (x 441..981, y 30..570) and the bottle (x 105..305) stand on them, so those parts stay calm.
void paintDesertBack(cairo_t* cr, int width, int height);
void paintSunsetSeaBack(cairo_t* cr, int width, int height);
void paintAutumnBack(cairo_t* cr, int width, int height);
void paintMeadowBack(cairo_t* cr, int width, int height);
void paintUnderwaterBack(cairo_t* cr, int width, int height);
void paintNightSkyBack(cairo_t* cr, int width, int height);

}  // namespace assetgen::art

#pragma once

#include <cairo.h>

#include "art/ThemeStyle.h"

namespace assetgen::art {

// The bottle's glass, drawn over its contents: clear inside, walls, rim, highlights and neck band.
void paintBottle(cairo_t* cr, const ThemeStyle& style, int width, int height);
// The bottle's contents at full level: exactly the hollow of the same bottle, in the theme's
// colours.
void paintBottleContents(cairo_t* cr, const ThemeStyle& style, int width, int height);

}  // namespace assetgen::art

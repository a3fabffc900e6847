#pragma once

#include <cairo.h>

#include <string>
#include <utility>
#include <vector>

#include "paint/Rgb.h"

namespace assetgen::art {

// What fills a theme's bottle.
enum class FillKind { SAND_LAYERS, SUNSET_LIQUID, NEBULA, HONEY, POTION, SEA_WATER, STARLIGHT };

// Everything a theme's pictures share: its colours, the outline of its bottle and its fill.
struct ThemeStyle {
  std::string id;
  Rgb main;
  Rgb light;
  Rgb dark;
  Rgb glass;   // tint of the bottle's glass
  Rgb accent;  // the band tied round the bottle's neck
  // The bottle's outline as (y, half width) points from the rim down to the base, in tile pixels.
  std::vector<std::pair<double, double>> profile;
  FillKind fill;
  // The full-screen background, or null for a theme whose scenery covers the screen instead.
  void (*paintBack)(cairo_t* cr, int width, int height);
};

// The seven themes, in the game's order: yellow, red, purple, orange, green, cyan, blue.
const std::vector<ThemeStyle>& themeStyles();

}  // namespace assetgen::art

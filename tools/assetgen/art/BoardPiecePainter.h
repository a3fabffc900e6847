#pragma once

#include <cairo.h>

namespace assetgen::art {

// The board's own pieces; each fills a tile of the size it is given.
void paintCell(cairo_t* cr, int width, int height);
void paintSelectionRing(cairo_t* cr, int width, int height);
// One frame of the burst of a removed ball; frame 0 is the flash, the last frame the fading dust.
void paintBurst(cairo_t* cr, int width, int height, int frame, int frames);
void paintFlyingStar(cairo_t* cr, int width, int height);
void paintLevelUpBanner(cairo_t* cr, int width, int height);
// A golden five-pointed star with rim and gloss, centred at (cx, cy).
void paintGoldStar(cairo_t* cr, double cx, double cy, double radius, double rotation = 0);

}  // namespace assetgen::art

#pragma once

#include <cairo.h>

#include "atlas/Atlas.h"
#include "paint/Rgb.h"

// The scenery of each theme, one painter file per theme, and the few strokes they share.
namespace assetgen::art::scenery {

void addDesertScenery(Atlas& atlas);
void addSunsetSeaScenery(Atlas& atlas);
void addSpaceScenery(Atlas& atlas);
void addAutumnScenery(Atlas& atlas);
void addMeadowScenery(Atlas& atlas);
void addUnderwaterScenery(Atlas& atlas);
void addNightSkyScenery(Atlas& atlas);

// A star point with a soft halo; `alpha` scales both.
void twinkle(cairo_t* cr, double x, double y, double radius, const Rgb& color, double alpha);
// A horizontal linear source that fades in from the left edge and out to the right edge over
// `edge` of the width, so that drifting pictures never show a hard border.
void fadedSource(cairo_t* cr, int width, const Rgb& color, double alpha, double edge = 0.2);

}  // namespace assetgen::art::scenery

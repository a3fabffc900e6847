/*
 * Looks up a theme's scenery builder by theme id and runs it on the atlas. It also holds paint
 * helpers that the scenery files share: a glowing dot and a gradient that fades out at both sides.
 */
#include "art/scenery/ThemeScenery.h"

#include <map>

#include "art/scenery/SceneryParts.h"
#include "paint/CairoHandles.h"
#include "paint/Glow.h"

namespace assetgen::art {

void addThemeScenery(Atlas& atlas, const std::string& themeId) {
  static const std::map<std::string, void (*)(Atlas&)> byTheme = {
      {"yellow", scenery::addDesertScenery}, {"red", scenery::addSunsetSeaScenery},
      {"purple", scenery::addSpaceScenery},  {"orange", scenery::addAutumnScenery},
      {"green", scenery::addMeadowScenery},  {"cyan", scenery::addUnderwaterScenery},
      {"blue", scenery::addNightSkyScenery}};
  // An unknown theme id adds no tiles and raises no error.
  if (const auto found = byTheme.find(themeId); found != byTheme.end()) found->second(atlas);
}

namespace scenery {

void twinkle(cairo_t* cr, double x, double y, double radius, const Rgb& color, double alpha) {
  softGlow(cr, x, y, radius * 4, color, alpha * 0.45, 0.25, 0.35);
  cairo_arc(cr, x, y, radius, 0, 6.2832);
  setSource(cr, color.lighter(0.6), alpha);
  cairo_fill(cr);
}

// `edge` is a fraction of the width. With edge 0.1 and width 1000, alpha rises over x 0 to 100,
// holds, and falls from 900 to 1000.
void fadedSource(cairo_t* cr, int width, const Rgb& color, double alpha, double edge) {
  auto fade = linear(0, 0, width, 0);
  addStop(fade.get(), 0, color, 0);
  addStop(fade.get(), edge, color, alpha);
  addStop(fade.get(), 1 - edge, color, alpha);
  addStop(fade.get(), 1, color, 0);
  useSource(cr, std::move(fade));
}

}  // namespace scenery

}  // namespace assetgen::art

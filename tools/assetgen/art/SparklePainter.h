#pragma once

#include <cairo.h>

#include "art/ThemeStyle.h"

namespace assetgen::art {

inline constexpr int kLevelUpSparkles = 7;

// Side length of level-up sparkle `index` (0..6); they vary so the burst looks scattered.
int sparkleSize(int index);
// One of the seven level-up sparkles of a theme, each a different kind of twinkle.
void paintThemeSparkle(cairo_t* cr, const ThemeStyle& style, int index, int width, int height);

}  // namespace assetgen::art

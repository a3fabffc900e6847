#pragma once

#include <cairo.h>

#include <string>

#include "art/Palette.h"

namespace assetgen::art {

// The three ball styles the player chooses between, in the order of their names in
// core/AssetNames.h.
enum class BallStyle { STONES, GEMS, SYMBOLS };

const char* tilePrefix(BallStyle style);

// Draws a ball of `color` (index into ballColors()) centred at (cx, cy) with radius r, including
// its contact shadow, which reaches about 0.15 r below the ball.
void paintBall(cairo_t* cr, BallStyle style, int color, double cx, double cy, double r);

}  // namespace assetgen::art

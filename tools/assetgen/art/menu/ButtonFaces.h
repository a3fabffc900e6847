#pragma once

#include "art/BallPainter.h"
#include "art/ThemeStyle.h"
#include "art/menu/ButtonPainter.h"

namespace assetgen::art {

// Pictures for button faces that show a piece of the game rather than a pictogram.

// The theme in small: its background (or its sky) with its bottle, filled, in front.
FacePainter themeFace(const ThemeStyle& style);
// A line of `length` balls of one colour on a strip of board: the line length a difficulty asks.
FacePainter ballLineFace(int length, int color);
// One ball of a style, as the board draws it.
FacePainter ballStyleFace(BallStyle style, int color);
// A volume meter of `steps` rising bars, the first `lit` of them lit.
FacePainter volumeFace(int lit, int steps);

}  // namespace assetgen::art

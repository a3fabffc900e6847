#pragma once

#include <cstdint>

#include "platform/display/Matrix.h"

struct SDL_Surface;
struct SDL_Rect;

namespace fl {

// Puts a turned or skewed picture over a window's pixels: each pixel whose centre the picture
// covers takes the picture's pixel under that centre (as SDL's software renderer samples a turned
// picture), blended by PixelBlender. What a pixel gets depends on its place alone, so a picture
// drawn region by region is the picture drawn whole. SDL's triangle path costs several times as
// much a pixel, and a turning picture is drawn in every frame.
class TurnedBlender {
 public:
  // `argb` holds `width` x `height` pixels, row by row, straight alpha; `world` maps them to
  // target pixels. Drawn inside `clip` only.
  static void draw(const std::uint32_t* argb, int width, int height, const Matrix& world,
                   SDL_Surface& target, const SDL_Rect& clip, unsigned alpha);
};

}  // namespace fl

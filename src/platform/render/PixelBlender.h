#pragma once

#include <cstdint>

#include "platform/pixels/PixelRows.h"

struct SDL_Surface;
struct SDL_Rect;

namespace fl {

// Puts a picture's pixels (32-bit ARGB, straight alpha) over a window's or a screenshot's (32-bit
// with the same channel order), blending as SDL's "blend" mode does, with the picture's alpha
// scaled by an alpha of its own. SDL's software renderer blends such a picture a pixel at a time;
// here eight at once, transparent ones skipped and opaque ones copied, and a stretch of one
// repeated pixel filled, or blended with its part worked out once: the cross-fading scenery,
// mostly transparent or flat, costs a fraction.
class PixelBlender {
 public:
  // Whether `target` has pixels this blender can write.
  static bool canDrawInto(const SDL_Surface& target);

  // `source` with its top-left corner at (x, y) of `target`, inside `clip` (target pixels).
  static void draw(const PixelRows& source, SDL_Surface& target, int x, int y, const SDL_Rect& clip,
                   unsigned alpha);

  // One row: `count` pixels of `source` over those of `target`.
  static void blendRow(const std::uint32_t* source, std::uint32_t* target, int count,
                       unsigned alpha);
  // The same for `count` pixels that are all `source`.
  static void blendRepeated(std::uint32_t source, std::uint32_t* target, int count, unsigned alpha);
};

}  // namespace fl

#pragma once

#include "platform/display/DrawCommand.h"
#include "platform/display/Rectangle.h"

struct SDL_Renderer;

namespace fl {

// Puts a frame's recorded pictures on the renderer, each clipped to its masks and to the region
// being drawn. Steady sizes are copied from a picture scaled once (the software renderer's
// scaling per frame is its costliest path); turned, skewed or mirrored ones go through geometry.
class BitmapPainter {
 public:
  BitmapPainter(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

  // `region` in whole window pixels.
  void paint(const DrawCommand& command, const Rectangle& region);

 private:
  void clipTo(const Rectangle& rect);
  void paintTransformed(const DrawCommand& command);

  SDL_Renderer* renderer_;
  bool software_;
};

}  // namespace fl

#pragma once

struct SDL_Renderer;
struct SDL_Surface;

namespace fl {

// Where a frame is drawn.
struct DrawTarget {
  SDL_Renderer* renderer = nullptr;
  // The software renderer's own pixels when they can be written straight (see PixelBlender);
  // null otherwise.
  SDL_Surface* pixels = nullptr;
  // Whether the window keeps its picture from one frame to the next, as the software renderer's
  // does: then only what changed needs drawing.
  bool keepsPicture = false;
  int width = 0;
  int height = 0;
};

}  // namespace fl

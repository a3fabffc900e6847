#pragma once

#include "platform/display/DrawCommand.h"
#include "platform/display/Rectangle.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace fl {

// Puts a frame's recorded pictures on the renderer, each clipped to its masks and to the region
// being drawn. With the software renderer's pixels at hand (`pixels`), pictures are blended
// straight into them: upright ones at a steady size from a copy scaled once (scaling per frame is
// the software renderer's costliest path), turned and skewed ones by TurnedBlender; upright ones
// mirrored or changing size, and every picture on another renderer, go through the renderer.
class BitmapPainter {
 public:
  BitmapPainter(SDL_Renderer* renderer, SDL_Surface* pixels)
      : renderer_(renderer), pixels_(pixels) {}

  // `region` in whole window pixels.
  void paint(const DrawCommand& command, const Rectangle& region);
  // A picture not in view yet (scenery sliding in, a screen backstage), copied at a steady size
  // once it shows, has that copy made a part at a time while it comes, rather than all in the frame
  // it shows.
  void prepare(const DrawCommand& command);

 private:
  void clipTo(const Rectangle& rect);
  void paintTransformed(const DrawCommand& command, const Rectangle& clip);
  // False when the renderer has to draw it.
  bool paintIntoPixels(const DrawCommand& command, const Rectangle& clip);
  bool paintTurnedIntoPixels(const DrawCommand& command, const Rectangle& clip);

  SDL_Renderer* renderer_;
  SDL_Surface* pixels_;
};

}  // namespace fl

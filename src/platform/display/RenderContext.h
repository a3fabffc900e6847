#pragma once

#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"
#include "platform/display/StageView.h"

struct SDL_Renderer;

namespace fl {

class BitmapData;

// The state of one frame's traversal: the renderer, the clip rectangles of the masks entered.
class RenderContext {
 public:
  // Nothing is drawn outside the stage's area of the window.
  RenderContext(SDL_Renderer* renderer, bool software, const StageView& view);

  // `steady` says that the picture is drawn at the same size as in the previous frame.
  void drawBitmap(BitmapData& data, const Matrix& world, double alpha, bool smooth, bool snap,
                  bool steady);
  // A rectangle in stage coordinates.
  void pushClip(const Rectangle& stageRect);
  void popClip();

  int drawCalls() const { return drawCalls_; }

 private:
  void applyClip();
  void drawTransformed(BitmapData& data, const Matrix& world, unsigned char alpha, bool smooth);

  SDL_Renderer* renderer_;
  bool software_;
  Matrix stageToWindow_;
  // In window pixels.
  std::vector<Rectangle> clips_;
  int drawCalls_ = 0;
};

}  // namespace fl

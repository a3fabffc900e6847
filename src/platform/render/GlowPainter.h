#pragma once

#include "platform/display/GlowFilter.h"
#include "platform/render/Canvas.h"

namespace fl {

// Draws a glow filter: the canvas's coverage, box-blurred `quality` times, raised by the
// strength and tinted, laid under the picture as a soft outline.
class GlowPainter {
 public:
  // How many pixels the glow reaches beyond what is drawn, at `scale` pixels per unit.
  static int reach(const GlowFilter& glow, double scale);
  // The picture needs `reach` pixels of free margin on every side to keep its glow whole.
  static void paint(Canvas& canvas, const GlowFilter& glow, double scale);
};

}  // namespace fl

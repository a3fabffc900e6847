#pragma once

#include <string>

struct _XDisplay;

namespace fl {

// Finds out what OpenGL would run on without loading OpenGL (which on a machine without a GPU
// costs more than everything else at start-up): Mesa's own settings, whether the display offers
// direct rendering at all, and the kernel drivers of the machine's render nodes.
class GlDriverProbe {
 public:
  // A GPU's kernel driver ("i915", "amdgpu"), or the software rasteriser Mesa would fall back to.
  // `display` is the X display the window is on; null where it is not on one.
  static std::string find(_XDisplay* display);
};

}  // namespace fl

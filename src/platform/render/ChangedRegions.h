#pragma once

#include <vector>

#include "platform/display/DrawCommand.h"
#include "platform/display/Rectangle.h"

namespace fl {

// Where two frames' pictures differ. A command of the new frame that looks like one of the old
// frame, in the same order relative to the other such commands, draws the same pixels; every
// other command of either frame marks its bounds. Outside those bounds every pixel is made by
// the same commands in the same order, so it is unchanged.
class ChangedRegions {
 public:
  static std::vector<Rectangle> between(const std::vector<DrawCommand>& before,
                                        const std::vector<DrawCommand>& after);
};

}  // namespace fl

#pragma once

#include <memory>

#include "atlas/Atlas.h"
#include "paint/IconSet.h"

namespace assetgen::art {

// The hand that shows how to drag a list: it points up and swipes left along an arrow. The game
// turns and mirrors it for a list that scrolls upwards, so it reads either way.
struct SwipeHint {
  static constexpr int kWidth = 132;
  static constexpr int kHeight = 108;
  static TilePainter painter(std::shared_ptr<const IconSet> icons);
};

}  // namespace assetgen::art

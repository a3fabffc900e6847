/*
 * A stereo echo on two equal-length circular lines sharing one position: each frame outputs the
 * oldest samples, then writes the darkened input into the left line and each side's output into
 * the other, so repeats alternate sides.
 */
#include "audio/PingPongDelay.h"

#include <algorithm>

namespace assetgen::audio {

namespace {
constexpr double kRepeatCutoff = 3500.0;
}

// A zero delay is raised to one frame, so the lines are never empty and position always wraps.
PingPongDelay::PingPongDelay(std::size_t delayFrames, double feedback)
    : left_(std::max<std::size_t>(delayFrames, 1), 0.0f),
      right_(std::max<std::size_t>(delayFrames, 1), 0.0f),
      feedback_(static_cast<float>(feedback)),
      darken_(kRepeatCutoff) {}

void PingPongDelay::process(float inLeft, float inRight, float& outLeft, float& outRight) {
  outLeft = left_[position_];
  outRight = right_[position_];
  // The input enters on the left; each side feeds the other.
  left_[position_] = darken_.process(0.5f * (inLeft + inRight) + feedback_ * outRight);
  right_[position_] = feedback_ * outLeft;
  if (++position_ == left_.size()) position_ = 0;
}

}  // namespace assetgen::audio

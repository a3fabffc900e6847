/*
 * Runs a stereo chorus one frame at a time. Each frame the mono sum goes into a circular delay
 * line, and each side reads it back through an interpolated delay that sways sinusoidally, the
 * right side a quarter cycle ahead of the left. That delayed copy is mixed with the dry input.
 */
#include "audio/Chorus.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/SineTable.h"

namespace assetgen::audio {

namespace {
constexpr double kBaseDelaySeconds = 0.018;
constexpr float kDryLevel = 0.75f;
constexpr float kWetLevel = 0.55f;
}  // namespace

Chorus::Chorus(double rateHz, double depthSeconds, std::size_t loopFrames)
    : line_(static_cast<std::size_t>((kBaseDelaySeconds + depthSeconds) * kSampleRate) + 4, 0.0f),
      depthFrames_(depthSeconds * kSampleRate) {
  const double frames = static_cast<double>(std::max<std::size_t>(loopFrames, 1));
  // The sway is rounded to a whole number of cycles per loop, at least one, and loopFrames 0
  // counts as 1. For example, 0.27 Hz over a 10-second loop gives 2.7 cycles, rounded to 3.
  const double cycles = std::max(1.0, std::round(rateHz * frames / kSampleRate));
  cyclesPerFrame_ = cycles / frames;
}

float Chorus::tap(double delayFrames) const {
  // Adding the line's size keeps the position positive before the modulo, since the longest delay
  // is shorter than the line.
  const double position =
      static_cast<double>(position_) - delayFrames + static_cast<double>(line_.size());
  const auto whole = static_cast<std::size_t>(position);
  const auto fraction = static_cast<float>(position - static_cast<double>(whole));
  const float a = line_[whole % line_.size()];
  const float b = line_[(whole + 1) % line_.size()];
  return a + fraction * (b - a);
}

void Chorus::process(float inLeft, float inRight, float& outLeft, float& outRight) {
  line_[position_] = 0.5f * (inLeft + inRight);
  const double phase = static_cast<double>(frame_) * cyclesPerFrame_;
  const double base = kBaseDelaySeconds * kSampleRate;
  const double left = base + depthFrames_ * (0.5 + 0.5 * SineTable::at(phase));
  const double right = base + depthFrames_ * (0.5 + 0.5 * SineTable::at(phase + 0.25));
  outLeft = kDryLevel * inLeft + kWetLevel * tap(left);
  outRight = kDryLevel * inRight + kWetLevel * tap(right);
  // Advancing only after the taps keeps position_ on the newest frame while they read.
  if (++position_ == line_.size()) position_ = 0;
  ++frame_;
}

}  // namespace assetgen::audio

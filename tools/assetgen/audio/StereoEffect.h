#pragma once

#include <cstddef>

#include "audio/StereoBuffer.h"

namespace assetgen::audio {

// An effect that turns a stereo signal into its (wet) stereo output, one frame at a time.
class StereoEffect {
 public:
  virtual ~StereoEffect() = default;
  virtual void process(float inLeft, float inRight, float& outLeft, float& outRight) = 0;

  // Replaces a sound heard once, from silence, with the effect's output.
  void apply(StereoBuffer& sound);
  // Replaces a sound that repeats for ever with the effect's output: the effect first hears
  // the loop's last primeFrames, so the output's start already carries the echoes of its end.
  void applyAroundLoop(StereoBuffer& loop, std::size_t primeFrames);
};

}  // namespace assetgen::audio

#pragma once

#include <cstddef>
#include <vector>

#include "audio/StereoEffect.h"

namespace assetgen::audio {

// A stereo chorus: the dry sound plus copies read through slowly swaying delays, different on
// each side, which widen and soften a part. Its sway completes a whole number of cycles over
// loopFrames, so a looped track sways across its seam without a jump.
class Chorus : public StereoEffect {
 public:
  Chorus(double rateHz, double depthSeconds, std::size_t loopFrames);

  void process(float inLeft, float inRight, float& outLeft, float& outRight) override;

 private:
  float tap(double delayFrames) const;

  std::vector<float> line_;
  std::size_t position_ = 0;
  std::size_t frame_ = 0;
  double cyclesPerFrame_;
  double depthFrames_;
};

}  // namespace assetgen::audio

#pragma once

#include <cstddef>
#include <vector>

#include "audio/OnePole.h"
#include "audio/StereoEffect.h"

namespace assetgen::audio {

// An echo that bounces between left and right, each repeat a little quieter and darker.
class PingPongDelay : public StereoEffect {
 public:
  PingPongDelay(std::size_t delayFrames, double feedback);

  void process(float inLeft, float inRight, float& outLeft, float& outRight) override;

 private:
  std::vector<float> left_;
  std::vector<float> right_;
  std::size_t position_ = 0;
  float feedback_;
  OnePole darken_;
};

}  // namespace assetgen::audio

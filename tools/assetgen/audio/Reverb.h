#pragma once

#include <vector>

#include "audio/StereoEffect.h"

namespace assetgen::audio {

// A Schroeder–Moorer room: eight damped feedback combs in parallel and four allpasses in series
// per channel, the right channel's lines slightly longer to spread the image.
class Reverb : public StereoEffect {
 public:
  // roomSize and damping in [0, 1]: larger rooms ring longer, damped ones lose highs faster.
  Reverb(double roomSize, double damping);

  void process(float inLeft, float inRight, float& outLeft, float& outRight) override;

 private:
  struct Comb {
    std::vector<float> line;
    std::size_t position = 0;
    float filtered = 0.0f;
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t position = 0;
  };
  struct Channel {
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
  };

  static Channel makeChannel(int spread);
  float run(Channel& channel, float input) const;

  float feedback_;
  float damping_;
  Channel left_;
  Channel right_;
};

}  // namespace assetgen::audio

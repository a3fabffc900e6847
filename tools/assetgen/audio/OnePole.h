#pragma once

namespace assetgen::audio {

// A one-pole lowpass: the gentlest tone control, used to darken noise and damp strings.
class OnePole {
 public:
  explicit OnePole(double cutoff);

  float process(float input);

 private:
  float coefficient_;
  float state_ = 0.0f;
};

}  // namespace assetgen::audio

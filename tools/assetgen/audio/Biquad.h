#pragma once

namespace assetgen::audio {

// A second-order filter (transposed direct form II) with the usual audio-cookbook responses;
// its cutoff may be moved while it runs, for sweeps and filter envelopes.
class Biquad {
 public:
  enum class Response { LOWPASS, HIGHPASS, BANDPASS };

  Biquad(Response response, double cutoff, double q);

  void tune(double cutoff, double q);
  float process(float input);

 private:
  Response response_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

}  // namespace assetgen::audio

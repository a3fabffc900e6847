/*
 * Computes cookbook coefficients divided by a0 and runs them in transposed direct form II, with
 * two state values carried between samples.
 */
#include "audio/Biquad.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioFormat.h"

namespace assetgen::audio {

Biquad::Biquad(Response response, double cutoff, double q) : response_(response) {
  tune(cutoff, q);
}

void Biquad::tune(double cutoff, double q) {
  // Cutoff is held between 10 Hz and 19845 Hz and q at least 0.05, keeping w below π and alpha
  // finite.
  const double frequency = std::clamp(cutoff, 10.0, 0.45 * kSampleRate);
  const double w = 2.0 * kPi * frequency / kSampleRate;
  const double cosW = std::cos(w);
  const double alpha = std::sin(w) / (2.0 * std::max(q, 0.05));
  const double a0 = 1.0 + alpha;
  switch (response_) {
    case Response::LOWPASS:
      b0_ = (1.0 - cosW) / 2.0;
      b1_ = 1.0 - cosW;
      b2_ = b0_;
      break;
    case Response::HIGHPASS:
      b0_ = (1.0 + cosW) / 2.0;
      b1_ = -(1.0 + cosW);
      b2_ = b0_;
      break;
    case Response::BANDPASS:  // unity gain at the centre
      b0_ = alpha;
      b1_ = 0.0;
      b2_ = -alpha;
      break;
  }
  b0_ /= a0;
  b1_ /= a0;
  b2_ /= a0;
  a1_ = -2.0 * cosW / a0;
  a2_ = (1.0 - alpha) / a0;
}

float Biquad::process(float input) {
  const double output = b0_ * input + z1_;
  // `tune` leaves z1_ and z2_ untouched, so retuning mid-run continues from the current state.
  z1_ = b1_ * input - a1_ * output + z2_;
  z2_ = b2_ * input - a2_ * output;
  return static_cast<float>(output);
}

}  // namespace assetgen::audio

/*
 * A one-pole lowpass: each sample moves the state a fixed fraction of the way toward the input.
 */
#include "audio/OnePole.h"

#include <cmath>

#include "audio/AudioFormat.h"

namespace assetgen::audio {

// A cutoff of 0 gives a coefficient of 0, so the output stays at silence.
OnePole::OnePole(double cutoff)
    : coefficient_(static_cast<float>(1.0 - std::exp(-2.0 * kPi * cutoff / kSampleRate))) {}

float OnePole::process(float input) {
  state_ += coefficient_ * (input - state_);
  return state_;
}

}  // namespace assetgen::audio

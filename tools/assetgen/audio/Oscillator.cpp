/*
 * Produces one sample per call from a phase, counted in cycles, that advances by
 * frequency/sampleRate. The saw and square subtract polyBLEP residuals at their jumps.
 */
#include "audio/Oscillator.h"

#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/SineTable.h"

namespace assetgen::audio {

namespace {

// Residual that smooths a unit step at phase 0 over one sample on each side.
double polyBlep(double phase, double increment) {
  // Just after the wrap, t runs from 0 to 1 and the residual from -1 to 0.
  if (phase < increment) {
    const double t = phase / increment;
    return t + t - t * t - 1.0;
  }
  // Just before the wrap, t runs from -1 to 0 and the residual from 0 to 1.
  if (phase > 1.0 - increment) {
    const double t = (phase - 1.0) / increment;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

// The start phase is reduced into [0, 1). For example, 1.25 becomes 0.25 and -0.25 becomes 0.75.
Oscillator::Oscillator(Waveform waveform, double startPhase)
    : waveform_(waveform), phase_(startPhase - std::floor(startPhase)) {}

float Oscillator::next(double frequency) {
  const double increment = frequency / kSampleRate;
  double value = 0.0;
  switch (waveform_) {
    case Waveform::SINE:
      value = SineTable::at(phase_);
      break;
    case Waveform::TRIANGLE:
      value = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
      break;
    case Waveform::SAW:
      value = 2.0 * phase_ - 1.0 - polyBlep(phase_, increment);
      break;
    case Waveform::SQUARE: {
      // The square's downward jump at phase 0.5 is smoothed by evaluating polyBLEP at the phase
      // shifted half a cycle.
      const double half = phase_ < 0.5 ? phase_ + 0.5 : phase_ - 0.5;
      value = (phase_ < 0.5 ? 1.0 : -1.0) + polyBlep(phase_, increment) - polyBlep(half, increment);
      break;
    }
  }
  phase_ += increment;
  // A single subtraction wraps correctly only while the increment is below 1, that is, while the
  // frequency stays below the sample rate.
  if (phase_ >= 1.0) phase_ -= 1.0;  // audible frequencies advance less than a cycle a frame
  return static_cast<float>(value);
}

}  // namespace assetgen::audio

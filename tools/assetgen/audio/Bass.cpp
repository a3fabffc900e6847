/*
 * Mixes sine and triangle, soft-clips with tanh, low-passes, and multiplies the result into the
 * envelope's samples.
 */
#include "audio/Bass.h"

#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/Biquad.h"
#include "audio/Oscillator.h"

namespace assetgen::audio {

namespace {
constexpr double kDrive = 1.6;
}

Bass::Bass(double cutoff, double release) : cutoff_(cutoff), envelope_(0.006, 0.4, 0.55, release) {}

std::vector<float> Bass::render(const Note& note) const {
  Oscillator sine(Waveform::SINE);
  Oscillator triangle(Waveform::TRIANGLE);
  Biquad lowpass(Biquad::Response::LOWPASS, cutoff_, 0.8);
  // Dividing by tanh(1.6) maps a raw input of 1 back to 1 after clipping, so velocity still sets
  // the peak.
  const double normal = std::tanh(kDrive);
  std::vector<float> output = envelope_.render(note.seconds);
  for (float& sample : output) {
    const double raw = 0.7 * sine.next(note.frequency) + 0.3 * triangle.next(note.frequency);
    const double shaped = note.velocity * std::tanh(kDrive * raw) / normal;
    sample *= lowpass.process(static_cast<float>(shaped));
  }
  return output;
}

}  // namespace assetgen::audio

/*
 * Renders one drum hit whose length comes from its slowest active decay. It sums a sine body,
 * whose pitch falls exponentially towards bodyTo, with seeded, filtered noise. Each of the two
 * fades by its own per-sample ratio under a linear attack and a short linear end fade.
 */
#include "audio/Drum.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/Random.h"
#include "audio/SineTable.h"

namespace assetgen::audio {

namespace {
constexpr double kTimeConstants = 7.0;  // about 60 dB: then the hit is over
constexpr double kFadeSeconds = 0.005;
}  // namespace

Drum::Drum(Recipe recipe) : recipe_(recipe) {}

std::vector<float> Drum::render(const Note& note) const {
  const double bodyLength = recipe_.bodyFrom > 0.0 ? recipe_.bodyDecay : 0.0;
  const double noiseLength = recipe_.noiseLevel > 0.0 ? recipe_.noiseDecay : 0.0;
  // A body with bodyFrom 0 or noise with level 0 adds nothing to the length. For example,
  // bodyDecay 0.12 with noiseDecay 0.005 lasts 7 × 0.12 + 0.0005 = 0.8405 s.
  const double seconds = kTimeConstants * std::max(bodyLength, noiseLength) + recipe_.attack;
  const auto length = static_cast<std::size_t>(seconds * kSampleRate);
  const auto fade = static_cast<std::size_t>(kFadeSeconds * kSampleRate);
  Random random(note.seed);
  Biquad skin(recipe_.noiseResponse, recipe_.noiseCentre, recipe_.noiseQ);
  const auto stepOf = [](double timeConstant) {
    // A zero time constant gives a step of 0, so that quantity vanishes after the first sample.
    return timeConstant > 0.0 ? std::exp(-1.0 / (timeConstant * kSampleRate)) : 0.0;
  };
  const double dropStep = stepOf(recipe_.bodyDrop);
  const double bodyStep = stepOf(recipe_.bodyDecay);
  const double noiseStep = stepOf(recipe_.noiseDecay);
  double drop = recipe_.bodyFrom - recipe_.bodyTo;
  double body = recipe_.bodyLevel;
  double noise = recipe_.noiseLevel;
  std::vector<float> output(length);
  double phase = 0.0;
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double value = 0.0;
    if (bodyLength > 0.0) {
      // The phase accumulates, so the falling pitch does not jump the waveform.
      phase += (recipe_.bodyTo + drop) / kSampleRate;
      value += body * SineTable::at(phase);
      drop *= dropStep;
      body *= bodyStep;
    }
    if (noiseLength > 0.0) {
      value += noise * skin.process(static_cast<float>(random.bipolar()));
      noise *= noiseStep;
    }
    double level = note.velocity;
    if (t < recipe_.attack) level *= t / recipe_.attack;
    if (i + fade > length) level *= static_cast<double>(length - i) / static_cast<double>(fade);
    output[i] = static_cast<float>(level * value);
  }
  return output;
}

}  // namespace assetgen::audio

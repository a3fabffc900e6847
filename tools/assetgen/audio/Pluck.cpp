#include "audio/Pluck.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/OnePole.h"
#include "audio/Random.h"

namespace assetgen::audio {

namespace {
constexpr double kExcitationRms = 0.45;
}

Pluck::Pluck(Tone tone) : tone_(tone) {}

std::vector<float> Pluck::render(const Note& note) const {
  // The loop's delay must total one period: a whole number of frames, the averaging filter's
  // half frame and a fractional part taken by a first-order allpass, so high notes stay in tune.
  const double period = kSampleRate / note.frequency;
  const auto whole = static_cast<std::size_t>(std::max(2.0, std::floor(period - 0.5 - 0.1)));
  const double fraction = period - 0.5 - static_cast<double>(whole);
  const double allpass = (1.0 - fraction) / (1.0 + fraction);
  const double loss = std::pow(10.0, -3.0 / (tone_.ring * note.frequency));

  // The excitation: noise darkened by the tone (and by softer playing), at a fixed loudness
  // whatever the pitch.
  Random random(note.seed);
  OnePole darken(note.frequency * (1.5 + 14.0 * tone_.brightness * (0.4 + 0.6 * note.velocity)));
  std::vector<float> line(whole);
  double mean = 0.0;
  for (float& sample : line) {
    sample = darken.process(static_cast<float>(random.bipolar()));
    mean += sample;
  }
  mean /= static_cast<double>(whole);
  double energy = 0.0;
  for (float& sample : line) {
    sample -= static_cast<float>(mean);
    energy += static_cast<double>(sample) * sample;
  }
  const double normal = energy > 0.0 ? kExcitationRms / std::sqrt(energy / whole) : 0.0;
  for (float& sample : line) sample *= static_cast<float>(normal);

  const double held = std::min(note.seconds, tone_.ring);
  const auto length = static_cast<std::size_t>((held + tone_.release) * kSampleRate);
  const auto gateFrames = static_cast<std::size_t>(held * kSampleRate);
  std::vector<float> output(length);
  std::size_t position = 0;
  double previous = 0.0;
  double allpassIn = 0.0;
  double allpassOut = 0.0;
  const double gain = note.velocity;
  for (std::size_t i = 0; i < length; ++i) {
    const double current = line[position];
    const double averaged = 0.5 * (current + previous);
    previous = current;
    allpassOut = allpass * (averaged - allpassOut) + allpassIn;
    allpassIn = averaged;
    line[position] = static_cast<float>(loss * allpassOut);
    if (++position == whole) position = 0;
    double level = gain;
    if (i >= gateFrames) {
      const double x =
          static_cast<double>(i - gateFrames) / static_cast<double>(length - gateFrames);
      level *= (1.0 - x) * (1.0 - x);
    }
    output[i] = static_cast<float>(level * current);
  }
  return output;
}

}  // namespace assetgen::audio

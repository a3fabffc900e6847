/*
 * Renders an FM bell for a fixed ring time, whatever the note's length. One or two carriers share
 * a modulator, and both the modulation depth and the level shrink by a per-sample ratio. A linear
 * attack and a linear end fade shape the result.
 */
#include "audio/FmBell.h"

#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/SineTable.h"

namespace assetgen::audio {

namespace {
constexpr double kFadeSeconds = 0.02;
}

FmBell::FmBell(Tone tone) : tone_(tone) {}

std::vector<float> FmBell::render(const Note& note) const {
  const auto length = static_cast<std::size_t>(tone_.ring * kSampleRate);
  const auto fade = static_cast<std::size_t>(kFadeSeconds * kSampleRate);
  const auto attack = static_cast<std::size_t>(tone_.attack * kSampleRate);
  // Cents to a frequency ratio: 3 cents gives 2^(3/1200) ≈ 1.0017.
  const double detune = std::pow(2.0, tone_.detuneCents / 1200.0);
  const bool beating = tone_.detuneCents != 0.0;
  // Levels follow recurrences: 60 dB (a factor 1000) over the ring time.
  const double fall = std::exp(-6.9 / (tone_.ring * kSampleRate));
  const double dimming = std::exp(-1.0 / (tone_.indexDecay * kSampleRate));
  // Two carriers each get half the velocity, so their sum peaks near it.
  double level = note.velocity / (beating ? 2.0 : 1.0);
  // Softer notes are also duller: velocity 0.8 scales the index by 0.9.
  double index = tone_.index * (0.5 + 0.5 * note.velocity) / (2.0 * kPi);  // in cycles
  std::vector<float> output(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double carrier = note.frequency * static_cast<double>(i) / kSampleRate;
    const double modulation = index * SineTable::at(tone_.ratio * carrier);
    double value = SineTable::at(carrier + modulation);
    if (beating) value += SineTable::at(detune * carrier + modulation);
    double shaped = level;
    if (i < attack) shaped *= static_cast<double>(i) / static_cast<double>(attack);
    if (i + fade > length) shaped *= static_cast<double>(length - i) / static_cast<double>(fade);
    output[i] = static_cast<float>(shaped * value);
    level *= fall;
    index *= dimming;
  }
  return output;
}

}  // namespace assetgen::audio

/*
 * Renders one gliding note sample by sample: the pitch moves geometrically from from to to times
 * the note's frequency while a sine trill swings it, and the level ramps in, falls exponentially
 * and fades out linearly at the end.
 */
#include "audio/Chirp.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/SineTable.h"

namespace assetgen::audio {

namespace {
constexpr double kFadeSeconds = 0.006;
}

Chirp::Chirp(Tone tone) : tone_(tone) {}

std::vector<float> Chirp::render(const Note& note) const {
  const auto length = static_cast<std::size_t>(note.seconds * kSampleRate);
  const auto fade = std::min(length, static_cast<std::size_t>(kFadeSeconds * kSampleRate));
  // Multiplied in once per sample, this ratio has moved glide by exactly to / from after length
  // samples, so the glide ends on its target.
  const double glideStep = std::pow(tone_.to / tone_.from, 1.0 / static_cast<double>(length));
  const double fallStep = tone_.decay > 0.0 ? std::exp(-1.0 / (tone_.decay * kSampleRate)) : 1.0;
  Oscillator oscillator(tone_.waveform);
  double glide = note.frequency * tone_.from;
  double fall = note.velocity;
  std::vector<float> output(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double trill = 1.0 + tone_.trillDepth * SineTable::at(tone_.trillHz * t);
    const double pitch = glide * trill;
    glide *= glideStep;
    double level = fall;
    if (t < tone_.attack) {
      level *= t / tone_.attack;
    } else {
      // The fall starts only once the attack is over, so decay counts down from full level.
      fall *= fallStep;
    }
    if (i + fade > length) level *= static_cast<double>(length - i) / static_cast<double>(fade);
    output[i] = static_cast<float>(level) * oscillator.next(pitch);
  }
  return output;
}

}  // namespace assetgen::audio

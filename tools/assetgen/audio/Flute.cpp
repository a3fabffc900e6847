/*
 * Renders a flute note on top of the envelope's levels. Those levels cover the note's length plus
 * the release, and each one is multiplied by three sine harmonics carrying a growing vibrato, plus
 * band-passed noise seeded by the note.
 */
#include "audio/Flute.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/Biquad.h"
#include "audio/Random.h"
#include "audio/SineTable.h"

namespace assetgen::audio {

namespace {
constexpr double kVibratoHz = 5.2;
constexpr double kVibratoDepth = 0.006;  // of the pitch
constexpr double kVibratoOnset = 0.35;   // seconds before the vibrato is full
}  // namespace

Flute::Flute(double breath) : breath_(breath), envelope_(0.07, 0.15, 0.8, 0.14) {}

std::vector<float> Flute::render(const Note& note) const {
  Random random(note.seed);
  Biquad breathBand(Biquad::Response::BANDPASS, note.frequency * 2.0, 1.5);
  std::vector<float> output = envelope_.render(note.seconds);
  double phase = 0.0;
  for (std::size_t i = 0; i < output.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // The depth rises linearly to full over kVibratoOnset: at 0.175 s it is half, 0.3 % of the
    // pitch.
    const double vibrato =
        kVibratoDepth * std::min(1.0, t / kVibratoOnset) * SineTable::at(kVibratoHz * t);
    phase += note.frequency * (1.0 + vibrato) / kSampleRate;
    const double tone = SineTable::at(phase) + 0.22 * SineTable::at(2.0 * phase) +
                        0.07 * SineTable::at(3.0 * phase);
    // The breath band sits at the second harmonic.
    const double noise = breath_ * breathBand.process(static_cast<float>(random.bipolar()));
    output[i] *= static_cast<float>(0.8 * note.velocity * (tone + noise));
  }
  return output;
}

}  // namespace assetgen::audio

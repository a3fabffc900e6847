/*
 * Renders one note: the envelope fixes its length and shape, and each frame scales it by velocity
 * times two averaged oscillators sent through a lowpass whose cutoff is retuned every
 * kRetuneFrames frames.
 */
#include "audio/Synth.h"

#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/Biquad.h"
#include "audio/Random.h"

namespace assetgen::audio {

namespace {
constexpr std::size_t kRetuneFrames = 16;  // the filter follows its sweep in small steps
}

Synth::Synth(Tone tone)
    : tone_(tone), envelope_(tone.attack, tone.decay, tone.sustain, tone.release) {}

std::vector<float> Synth::render(const Note& note) const {
  Random random(note.seed);
  Oscillator first(tone_.waveform, random.uniform());
  Oscillator second(tone_.waveform, random.uniform());
  // Cents to a frequency ratio: the default 6 cents gives 2^(6/1200), about 1.0035.
  const double detune = std::pow(2.0, tone_.detuneCents / 1200.0);
  Biquad lowpass(Biquad::Response::LOWPASS, tone_.cutoff * tone_.sweep, tone_.resonance);
  std::vector<float> output = envelope_.render(note.seconds);
  for (std::size_t i = 0; i < output.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % kRetuneFrames == 0) {
      // Starts at sweep and decays towards 1; with sweep 4 and t equal to sweepDecay it is 1 +
      // 3/e, about 2.1. A velocity of 0 leaves 0.6 of that cutoff.
      const double opening = 1.0 + (tone_.sweep - 1.0) * std::exp(-t / tone_.sweepDecay);
      lowpass.tune(tone_.cutoff * opening * (0.6 + 0.4 * note.velocity), tone_.resonance);
    }
    const float raw = 0.5f * (first.next(note.frequency) + second.next(note.frequency * detune));
    output[i] *= static_cast<float>(note.velocity) * lowpass.process(raw);
  }
  return output;
}

}  // namespace assetgen::audio

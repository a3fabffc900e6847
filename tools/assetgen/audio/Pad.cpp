/*
 * Renders a note by summing detuned oscillators, lowpassing the sum, and scaling it into the
 * envelope's shape. The envelope's sample count sets the note's length.
 */
#include "audio/Pad.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/Biquad.h"
#include "audio/Random.h"

namespace assetgen::audio {

Pad::Pad(Tone tone) : tone_(tone), envelope_(tone.attack, 1.0, 1.0, tone.release) {}

std::vector<float> Pad::render(const Note& note) const {
  const int voices = std::max(tone_.voices, 1);
  Random random(note.seed);
  std::vector<Oscillator> oscillators;
  std::vector<double> frequencies;
  for (int v = 0; v < voices; ++v) {
    // Voices sit evenly from -0.5 to +0.5 of detuneCents. For example, 4 voices at 10 cents land
    // at -5, -1.67, +1.67 and +5 cents.
    const double spread = voices == 1 ? 0.0 : static_cast<double>(v) / (voices - 1) - 0.5;
    frequencies.push_back(note.frequency * std::pow(2.0, spread * tone_.detuneCents / 1200.0));
    // Start phases come from the note's seed, so the same seed renders the same sound.
    oscillators.emplace_back(tone_.waveform, random.uniform());
  }
  Biquad lowpass(Biquad::Response::LOWPASS, tone_.cutoff, 0.7);
  // The gate is at least the attack, so even a short note completes its swell.
  const double gateSeconds = std::max(note.seconds, tone_.attack);
  // Dividing by the square root of the voice count keeps the pad's level roughly steady as voices
  // are added.
  const auto gain = static_cast<float>(note.velocity / std::sqrt(static_cast<double>(voices)));
  std::vector<float> output = envelope_.render(gateSeconds);
  for (float& sample : output) {
    float sum = 0.0f;
    for (int v = 0; v < voices; ++v) sum += oscillators[v].next(frequencies[v]);
    sample *= gain * lowpass.process(sum);
  }
  return output;
}

}  // namespace assetgen::audio

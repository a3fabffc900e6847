/*
 * Renders a struck bar for a fixed ring time, whatever the note's length. Three sine partials each
 * fade at their own per-sample ratio. A seeded, band-passed knock at three times the pitch is
 * added and fades out linearly over its first 12 ms, and everything sits under a short attack and
 * an end fade.
 */
#include "audio/Marimba.h"

#include <array>
#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/Biquad.h"
#include "audio/Random.h"
#include "audio/SineTable.h"

namespace assetgen::audio {

namespace {

struct Partial {
  double ratio;
  double level;
  double ringShare;  // of the fundamental's ring time
};
constexpr std::array<Partial, 3> kPartials{{{1.0, 1.0, 1.0}, {4.0, 0.3, 0.25}, {10.0, 0.1, 0.08}}};
constexpr double kKnockSeconds = 0.012;
constexpr double kAttackSeconds = 0.001;
constexpr double kFadeSeconds = 0.02;

}  // namespace

Marimba::Marimba(double ring) : ring_(ring) {}

std::vector<float> Marimba::render(const Note& note) const {
  const auto length = static_cast<std::size_t>(ring_ * kSampleRate);
  const auto fade = static_cast<std::size_t>(kFadeSeconds * kSampleRate);
  Random random(note.seed);
  Biquad knockTone(Biquad::Response::BANDPASS, note.frequency * 3.0, 1.0);
  std::array<double, kPartials.size()> levels{};
  std::array<double, kPartials.size()> falls{};
  for (std::size_t p = 0; p < kPartials.size(); ++p) {
    // A partial at or above 0.45 of the sample rate starts at level 0, which keeps every sounding
    // partial below half the rate. Its fall ratio is still computed but only ever multiplies zero.
    const bool audible = kPartials[p].ratio * note.frequency < 0.45 * kSampleRate;
    levels[p] = audible ? kPartials[p].level : 0.0;
    // With ring 1.0, the partial at ratio 4 falls 60 dB in 0.25 s and the one at ratio 10 in 0.08
    // s, since e^-6.9 is about 1/1000.
    falls[p] = std::exp(-6.9 / (kPartials[p].ringShare * ring_ * kSampleRate));
  }
  std::vector<float> output(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double value = 0.0;
    for (std::size_t p = 0; p < kPartials.size(); ++p) {
      value += levels[p] * SineTable::at(kPartials[p].ratio * note.frequency * t);
      levels[p] *= falls[p];
    }
    if (t < kKnockSeconds) {
      value += 0.4 * (1.0 - t / kKnockSeconds) * knockTone.process(random.bipolar());
    }
    double level = note.velocity * 0.8;
    if (t < kAttackSeconds) level *= t / kAttackSeconds;
    if (i + fade > length) level *= static_cast<double>(length - i) / static_cast<double>(fade);
    output[i] = static_cast<float>(level * value);
  }
  return output;
}

}  // namespace assetgen::audio

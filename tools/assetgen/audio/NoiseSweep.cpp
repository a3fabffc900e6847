#include "audio/NoiseSweep.h"

#include <cmath>

#include "audio/AudioFormat.h"
#include "audio/Biquad.h"
#include "audio/Random.h"

namespace assetgen::audio {

namespace {
constexpr std::size_t kRetuneFrames = 32;
constexpr double kLoudness = 4.0;  // a band of noise is much quieter than the full noise
}  // namespace

NoiseSweep::NoiseSweep(Tone tone) : tone_(tone) {}

std::vector<float> NoiseSweep::render(const Note& note) const {
  const auto length = static_cast<std::size_t>(note.seconds * kSampleRate);
  Random random(note.seed);
  // Two band-passes in a row: a single one lets through too much hiss far from its centre.
  Biquad band(Biquad::Response::BANDPASS, tone_.from, tone_.q);
  Biquad narrower(Biquad::Response::BANDPASS, tone_.from, tone_.q);
  const double glide = std::log(tone_.to / tone_.from);
  std::vector<float> output(length);
  for (std::size_t i = 0; i < length; ++i) {
    const double progress = static_cast<double>(i) / static_cast<double>(length);
    if (i % kRetuneFrames == 0) {
      const double centre = tone_.from * std::exp(glide * progress);
      band.tune(centre, tone_.q);
      narrower.tune(centre, tone_.q);
    }
    // Raised-cosine swell up to the peak, then down to silence at the end.
    const double level =
        progress < tone_.rise
            ? 0.5 - 0.5 * std::cos(kPi * progress / tone_.rise)
            : 0.5 + 0.5 * std::cos(kPi * (progress - tone_.rise) / (1.0 - tone_.rise));
    output[i] = static_cast<float>(kLoudness * note.velocity * level) *
                narrower.process(band.process(static_cast<float>(random.bipolar())));
  }
  return output;
}

}  // namespace assetgen::audio

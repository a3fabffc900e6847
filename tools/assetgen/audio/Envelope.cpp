#include "audio/Envelope.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "audio/AudioFormat.h"
#include "audio/SineTable.h"

namespace assetgen::audio {

namespace {

std::size_t framesOf(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

}  // namespace

Envelope::Envelope(double attack, double decay, double sustain, double release)
    : attack_(std::max(attack, 0.001)),
      decay_(std::max(decay, 0.001)),
      sustain_(sustain),
      release_(std::max(release, 0.005)) {}

std::vector<float> Envelope::render(double gate) const {
  const std::size_t gateFrames = framesOf(gate);
  const std::size_t attackFrames = framesOf(attack_);
  const std::size_t releaseFrames = framesOf(release_);
  std::vector<float> levels(gateFrames + releaseFrames);
  // Levels follow recurrences rather than calling exp for every frame of every note.
  const double decayStep = std::exp(-1.0 / (decay_ * kSampleRate));
  double excess = 1.0 - sustain_;
  double level = 0.0;
  for (std::size_t i = 0; i < gateFrames; ++i) {
    if (i < attackFrames) {
      // A raised-cosine rise starts without a corner, which keeps soft attacks click-free.
      level = 0.5 - 0.5 * SineTable::at(0.25 + 0.5 * static_cast<double>(i) / attackFrames);
    } else {
      level = sustain_ + excess;
      excess *= decayStep;
    }
    levels[i] = static_cast<float>(level);
  }
  // An exponential fall that reaches exactly zero at the end of the release.
  const double releaseStep = std::exp(-5.0 / static_cast<double>(releaseFrames));
  double fall = level;
  for (std::size_t i = 0; i < releaseFrames; ++i) {
    const double remaining = 1.0 - static_cast<double>(i) / static_cast<double>(releaseFrames);
    levels[gateFrames + i] = static_cast<float>(fall * remaining);
    fall *= releaseStep;
  }
  return levels;
}

}  // namespace assetgen::audio

#pragma once

#include <cstdint>
#include <vector>

namespace assetgen::audio {

struct Note {
  double frequency = 440.0;  // Hz; unpitched instruments ignore it
  double seconds = 0.25;     // how long the note is held
  double velocity = 0.8;     // 0 … 1
  std::uint64_t seed = 1;    // for the noise in the sound, different for every note
};

// Something that plays notes: each note is rendered on its own, as mono samples at kSampleRate
// that include the note's release or ring-out, at a peak level of about the velocity.
class Instrument {
 public:
  virtual ~Instrument() = default;
  virtual std::vector<float> render(const Note& note) const = 0;
};

}  // namespace assetgen::audio

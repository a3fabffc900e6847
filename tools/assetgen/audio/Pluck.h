#pragma once

#include "audio/Instrument.h"

namespace assetgen::audio {

// A plucked string (Karplus–Strong): a burst of noise circulating in a tuned, damped delay loop.
// Bright settings sound like an oud or a steel guitar, dark ones like a harp or nylon strings.
class Pluck : public Instrument {
 public:
  struct Tone {
    double ring = 1.5;        // seconds for a free string to fall by 60 dB
    double brightness = 0.5;  // 0 dark … 1 bright
    double release = 0.3;     // seconds of damping after the note is let go
  };

  explicit Pluck(Tone tone);
  std::vector<float> render(const Note& note) const override;

 private:
  Tone tone_;
};

}  // namespace assetgen::audio

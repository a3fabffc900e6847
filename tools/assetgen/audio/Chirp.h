#pragma once

#include "audio/Instrument.h"
#include "audio/Oscillator.h"

namespace assetgen::audio {

// A short gliding tone: its pitch slides from one multiple of the note's frequency to another
// over the note, optionally trilling. Rising sines make bubbles, fast trills birds, falling
// triangles a dull "bonk".
class Chirp : public Instrument {
 public:
  struct Tone {
    Waveform waveform = Waveform::SINE;
    double from = 1.0;        // pitch at the start, × the note's frequency
    double to = 1.0;          // pitch at the end
    double trillHz = 0.0;     // rate of a pitch trill
    double trillDepth = 0.0;  // its depth, as a fraction of the pitch
    double attack = 0.003;    // seconds
    double decay = 0.0;       // time constant of the fall after the attack; 0 holds the level
  };

  explicit Chirp(Tone tone);
  std::vector<float> render(const Note& note) const override;

 private:
  Tone tone_;
};

}  // namespace assetgen::audio

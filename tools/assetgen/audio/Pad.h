#pragma once

#include "audio/Envelope.h"
#include "audio/Instrument.h"
#include "audio/Oscillator.h"

namespace assetgen::audio {

// A soft sustained pad: several slightly detuned oscillators through a lowpass, swelling in and
// out slowly; their drift against each other gives the pad its movement.
class Pad : public Instrument {
 public:
  struct Tone {
    Waveform waveform = Waveform::SAW;
    int voices = 4;
    double detuneCents = 10.0;  // spread between the outermost voices
    double cutoff = 1200.0;     // Hz
    double attack = 1.0;        // seconds
    double release = 1.5;       // seconds
  };

  explicit Pad(Tone tone);
  std::vector<float> render(const Note& note) const override;

 private:
  Tone tone_;
  Envelope envelope_;
};

}  // namespace assetgen::audio

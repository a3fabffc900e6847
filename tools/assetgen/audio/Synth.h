#pragma once

#include "audio/Envelope.h"
#include "audio/Instrument.h"
#include "audio/Oscillator.h"

namespace assetgen::audio {

// A subtractive synthesiser voice: two detuned oscillators into a resonant lowpass whose
// cutoff jumps up at the strike and falls back, for arpeggios, plucky blips and brass.
class Synth : public Instrument {
 public:
  struct Tone {
    Waveform waveform = Waveform::SAW;
    double detuneCents = 6.0;
    double cutoff = 800.0;     // Hz, where the filter settles
    double sweep = 4.0;        // the cutoff at the strike, as a multiple of cutoff
    double sweepDecay = 0.15;  // seconds
    double resonance = 1.0;    // filter Q
    double attack = 0.005;
    double decay = 0.3;
    double sustain = 0.6;
    double release = 0.2;
  };

  explicit Synth(Tone tone);
  std::vector<float> render(const Note& note) const override;

 private:
  Tone tone_;
  Envelope envelope_;
};

}  // namespace assetgen::audio

#pragma once

#include "audio/Instrument.h"

namespace assetgen::audio {

// A two-operator FM bell: a sine carrier whose phase is swung by a modulator at ratio × the
// pitch, the swing dying away faster than the tone. Whole ratios give music boxes and electric
// pianos, odd ones (3.5, 1.4) church bells and gongs.
class FmBell : public Instrument {
 public:
  struct Tone {
    double ratio = 3.5;        // modulator frequency / carrier frequency
    double index = 2.0;        // modulation depth at the strike
    double indexDecay = 0.3;   // time constant of the brightness, in seconds
    double ring = 2.5;         // seconds to fall by 60 dB
    double attack = 0.002;     // seconds
    double detuneCents = 0.0;  // a second, detuned carrier that beats slowly against the first
  };

  explicit FmBell(Tone tone);
  std::vector<float> render(const Note& note) const override;

 private:
  Tone tone_;
};

}  // namespace assetgen::audio

#pragma once

#include "audio/Instrument.h"

namespace assetgen::audio {

// Noise through a band-pass whose centre glides over the note while the level swells and
// ebbs: a whoosh when short, surf on a shore when long.
class NoiseSweep : public Instrument {
 public:
  struct Tone {
    double from = 400.0;  // centre frequency at the start, Hz
    double to = 2500.0;   // at the end
    double q = 1.0;
    double rise = 0.4;  // share of the note spent swelling
  };

  explicit NoiseSweep(Tone tone);
  std::vector<float> render(const Note& note) const override;

 private:
  Tone tone_;
};

}  // namespace assetgen::audio

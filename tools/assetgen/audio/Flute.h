#pragma once

#include "audio/Envelope.h"
#include "audio/Instrument.h"

namespace assetgen::audio {

// A breathy flute or ney: a few soft harmonics with a vibrato that grows in as the note is
// held, over band-passed breath noise.
class Flute : public Instrument {
 public:
  explicit Flute(double breath);
  std::vector<float> render(const Note& note) const override;

 private:
  double breath_;  // level of the breath noise, 0 … 1
  Envelope envelope_;
};

}  // namespace assetgen::audio

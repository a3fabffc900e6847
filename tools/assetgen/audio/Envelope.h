#pragma once

#include <vector>

namespace assetgen::audio {

// An ADSR amplitude envelope.
class Envelope {
 public:
  // attack: seconds to full level; decay: time constant towards sustain; sustain: level held
  // while the note is down; release: seconds from the note's end to silence.
  Envelope(double attack, double decay, double sustain, double release);

  // The level at every frame of a note held for gate seconds, release included.
  std::vector<float> render(double gate) const;

 private:
  double attack_;
  double decay_;
  double sustain_;
  double release_;
};

}  // namespace assetgen::audio

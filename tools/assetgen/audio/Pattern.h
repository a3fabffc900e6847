#pragma once

#include <string_view>
#include <vector>

namespace assetgen::audio {

// One note (or chord, or hit) of a pattern.
struct PatternNote {
  struct Pitch {
    int degree = 0;     // scale degree, or degree above the chord's root
    int semitones = 0;  // chromatic alteration (# or b)
  };
  int step = 0;    // onset, in steps from the pattern's start
  int length = 1;  // in steps
  std::vector<Pitch> pitches;
  double velocity = 0.8;
};

// A rhythm and melody written as text, one token per step, separated by spaces:
//   .        rest                    -        holds the previous note one step longer
//   4        degree 4                -2  7    degrees below and an octave above
//   4#  3b   degree 4 raised, 3 lowered      0+2+4    several degrees at once
//   *        the triad 0+2+4         x        a hit (for drums; degree 0)
//   4!  4?   accented, soft          X  o     accented hit, ghost hit
//   4:3      any token followed by :n lasts n steps ("4:3" is "4 - -", ".:3" is ". . .")
//   |        bar line, ignored
class Pattern {
 public:
  // Throws std::invalid_argument on a token it cannot read.
  explicit Pattern(std::string_view text);

  int steps() const { return steps_; }
  const std::vector<PatternNote>& notes() const { return notes_; }

 private:
  void read(std::string_view token);

  int steps_ = 0;
  std::vector<PatternNote> notes_;
};

}  // namespace assetgen::audio

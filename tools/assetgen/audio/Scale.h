#pragma once

#include <array>

namespace assetgen::audio {

// A seven-note mode on a tonic: turns scale degrees into frequencies.
class Scale {
 public:
  using Steps = std::array<int, 7>;  // semitones of each degree above the tonic

  static constexpr Steps kMajor{0, 2, 4, 5, 7, 9, 11};
  static constexpr Steps kMinor{0, 2, 3, 5, 7, 8, 10};
  static constexpr Steps kDorian{0, 2, 3, 5, 7, 9, 10};
  static constexpr Steps kLydian{0, 2, 4, 6, 7, 9, 11};
  static constexpr Steps kMixolydian{0, 2, 4, 5, 7, 9, 10};
  static constexpr Steps kPhrygianDominant{0, 1, 4, 5, 7, 8, 10};

  Scale(int tonicMidiNote, Steps steps);

  // Degree 0 is the tonic, 7 the tonic an octave up, -1 the degree below it; semitones alters
  // the note chromatically.
  int midiNote(int degree, int semitones = 0) const;
  double frequency(int degree, int semitones = 0) const;

  static double frequencyOfMidiNote(double midiNote);

 private:
  int tonic_;
  Steps steps_;
};

}  // namespace assetgen::audio

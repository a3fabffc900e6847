#include "audio/Scale.h"

#include <cmath>

namespace assetgen::audio {

Scale::Scale(int tonicMidiNote, Steps steps) : tonic_(tonicMidiNote), steps_(steps) {}

int Scale::midiNote(int degree, int semitones) const {
  // Floors toward minus infinity so negative degrees land in the octave below: degree -1 gives
  // octave -1 and step 6, so a major scale on tonic 60 yields 59.
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int step = degree - 7 * octave;
  return tonic_ + 12 * octave + steps_[step] + semitones;
}

double Scale::frequency(int degree, int semitones) const {
  return frequencyOfMidiNote(midiNote(degree, semitones));
}

double Scale::frequencyOfMidiNote(double midiNote) {
  return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

}  // namespace assetgen::audio

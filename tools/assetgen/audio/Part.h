#pragma once

#include <map>
#include <memory>
#include <string>

#include "audio/Instrument.h"

namespace assetgen::audio {

// What a part's degrees are counted from.
enum class Follow {
  KEY,    // the scale's tonic: melodies, and drums
  CHORD,  // the root of the chord playing at the note's onset: basses, arpeggios, pads
};

// One instrument's line through a song.
struct Part {
  std::shared_ptr<const Instrument> instrument;
  Follow follow = Follow::KEY;
  int octave = 0;  // octaves above the scale's tonic
  double gain = 1.0;
  double pan = 0.0;        // -1 left … 1 right
  double panSpread = 0.0;  // each note lands at a random place this far around pan
  double reverb = 0.0;     // send levels to the song's room and echo
  double echo = 0.0;
  bool chorus = false;
  // The part's patterns, each under the letters of the sections it plays in ("AB"; "*" for every
  // section not named elsewhere); a pattern repeats to fill its section. Sections without a
  // pattern are silent.
  std::map<std::string, std::string> patterns;

  // The pattern of a section, or null when the part rests in it.
  const std::string* patternFor(char section) const;
};

}  // namespace assetgen::audio

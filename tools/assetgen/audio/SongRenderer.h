#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "audio/Song.h"
#include "audio/StereoBuffer.h"

namespace assetgen::audio {

// The sequencer: plays a song's parts through their instruments and sends them to the song's
// room and echo. The result is one seamless loop of whole bars: notes and echoes that run past
// the end sound again at the start.
class SongRenderer {
 public:
  // Throws std::invalid_argument when the song cannot be laid out: a step that is not a whole
  // number of frames, a section without harmony, a pattern that does not divide its section.
  explicit SongRenderer(const Song& song);

  StereoBuffer render() const;
  std::size_t frames() const;

 private:
  void checkPatterns() const;
  // Plays one part into bus (as long as the song, and cleared first).
  void renderPart(const Part& part, std::size_t partIndex, StereoBuffer& bus) const;
  int chordRootAt(char section, int stepInSection) const;

  const Song& song_;
  int stepsPerSection_;
  std::size_t stepFrames_ = 0;
  std::map<char, std::vector<int>> chordRoots_;  // by section letter
};

}  // namespace assetgen::audio

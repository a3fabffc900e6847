#pragma once

#include <vector>

#include "audio/Song.h"
#include "audio/StereoBuffer.h"

namespace assetgen::audio {

// The music of the seven colour themes, one looping song each (music/<id>.ogg). To add a
// track, write a function that describes its song and add it to the list.
class MusicTracks {
 public:
  static std::vector<Song> all();
  // The song rendered as one seamless loop and mastered, ready to encode.
  static StereoBuffer render(const Song& song);
};

}  // namespace assetgen::audio

#pragma once

#include <string>
#include <vector>

#include "audio/StereoBuffer.h"

namespace assetgen::audio {

// A named effect: how to make it, and how long its fade-out is.
struct SoundEffect {
  std::string name;  // the file is sounds/<name>.ogg
  StereoBuffer (*make)();
  double fadeOut;  // seconds
};

// The game's sound effects. To add one, write its recipe and add a row to the table.
class SoundEffects {
 public:
  static const std::vector<SoundEffect>& all();
  // The effect made and mastered, ready to encode.
  static StereoBuffer render(const SoundEffect& effect);
};

}  // namespace assetgen::audio

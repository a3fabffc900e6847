#pragma once

#include <map>
#include <string>
#include <vector>

#include "audio/Part.h"
#include "audio/Scale.h"

namespace assetgen::audio {

// A looping track: the form names its sections in order, each barsPerSection bars long;
// harmony gives each section letter its chord roots (scale degrees), spread evenly over it.
struct Song {
  std::string id;
  int tempo = 100;  // beats per minute
  int stepsPerBeat = 4;
  int beatsPerBar = 4;
  int barsPerSection = 4;
  Scale scale{60, Scale::kMajor};
  std::string form;
  std::map<char, std::string> harmony;
  double swing = 0.0;  // delay of every second step, as a share of a step
  double roomSize = 0.6;
  double roomDamping = 0.5;
  int echoSteps = 3;
  double echoFeedback = 0.3;
  std::vector<Part> parts;
};

}  // namespace assetgen::audio

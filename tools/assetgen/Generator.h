#pragma once

#include "CommandLine.h"

namespace assetgen {

// Writes the whole asset tree: atlases, image library description, sounds and music (on their own
// thread), the manifest, and on request the embedded loading picture and the review pictures.
void generate(const Options& options);

}  // namespace assetgen

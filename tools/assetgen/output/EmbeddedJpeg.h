#pragma once

#include <string>

#include "output/OutputFile.h"
#include "paint/CairoHandles.h"

namespace assetgen {

// An opaque picture as JPEG bytes.
Bytes encodeJpeg(const SurfacePtr& picture, int quality);

// C++ source that compiles the bytes into the game as the loading picture.
std::string embeddedPictureSource(const Bytes& jpeg);

}  // namespace assetgen

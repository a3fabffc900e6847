#pragma once

#include <cstdint>
#include <vector>

#include "audio/StereoBuffer.h"

namespace assetgen::audio {

// Encodes stereo sound as Ogg Vorbis through libsndfile, entirely in memory, and gives the
// stream a fixed serial number so that the output is reproducible.
class OggWriter {
 public:
  // quality: Vorbis VBR quality in [0, 1].
  OggWriter(double quality, std::uint32_t serial);

  // Throws std::runtime_error when libsndfile cannot encode.
  std::vector<unsigned char> encode(const StereoBuffer& sound) const;

 private:
  double quality_;
  std::uint32_t serial_;
};

}  // namespace assetgen::audio

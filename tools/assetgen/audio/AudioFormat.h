#pragma once

namespace assetgen::audio {

// Every sound and track is rendered and encoded at this rate.
inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

}  // namespace assetgen::audio

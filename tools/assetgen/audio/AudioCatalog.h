#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetgen::audio {

// Synthesises every sound effect (sounds/*.ogg) and music track (music/<theme>.ogg) under
// outDir and returns the written files' paths relative to outDir, for the asset manifest.
std::vector<std::string> writeAllAudio(const std::filesystem::path& outDir);

}  // namespace assetgen::audio

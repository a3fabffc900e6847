#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "paint/CairoHandles.h"

namespace assetgen {

using Bytes = std::vector<unsigned char>;

// Writes `bytes` to `path` (creating its folders) unless the file already holds exactly them, so
// that an unchanged asset keeps its time stamp and nothing downstream rebuilds.
void writeIfChanged(const std::filesystem::path& path, const Bytes& bytes);
void writeIfChanged(const std::filesystem::path& path, const std::string& text);

Bytes encodePng(const SurfacePtr& surface);

}  // namespace assetgen

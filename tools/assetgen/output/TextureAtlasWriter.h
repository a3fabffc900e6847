#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "atlas/RenderedAtlas.h"

namespace assetgen {

// Writes an atlas as its PNG picture and its XML description of SubTexture rectangles.
class TextureAtlasWriter {
 public:
  explicit TextureAtlasWriter(std::filesystem::path outDir) : outDir_(std::move(outDir)) {}

  // Returns the written files' paths relative to the output folder.
  std::vector<std::string> write(const RenderedAtlas& rendered) const;

  static std::string describe(const RenderedAtlas& rendered);

 private:
  std::filesystem::path outDir_;
};

}  // namespace assetgen

#pragma once

#include <cairo.h>

#include <filesystem>
#include <optional>
#include <string>

#include "paint/SvgDrawing.h"

namespace assetgen {

// The country flags of the flag package (SVG, 4:3), rasterised with librsvg. A flag is named by
// its lower-case country code, e.g. "de".
class FlagSet {
 public:
  // `folder` is the package's folder of 4:3 flags; without one, drawing a flag fails.
  explicit FlagSet(std::optional<std::filesystem::path> folder) : folder_(std::move(folder)) {}

  // Draws the flag fitted into `box` (a 4:3 box is filled). Throws std::runtime_error when the flag
  // cannot be read.
  void draw(cairo_t* cr, const std::string& code, const SvgBox& box) const;

 private:
  std::optional<std::filesystem::path> folder_;
};

}  // namespace assetgen

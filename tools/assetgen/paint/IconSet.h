#pragma once

#include <cairo.h>

#include <filesystem>
#include <optional>
#include <string>

#include "paint/Rgb.h"

namespace assetgen {

// How a pictogram is inked: `color` replaces currentColor, `strokeWidth` is in view-box units
// (the package draws with 2), and `fill`, when given, fills the outlines as well.
struct IconInk {
  Rgb color;
  double strokeWidth = 2;
  std::optional<Rgb> fill;
};

// The pictograms of the icon package (SVG, 24x24 view box), rasterised with librsvg. A pictogram
// is named by its path under the package's icons folder without ".svg", e.g. "outline/settings".
class IconSet {
 public:
  // `folder` is the package's icons folder; without one, drawing a pictogram fails.
  explicit IconSet(std::optional<std::filesystem::path> folder) : folder_(std::move(folder)) {}

  // Draws the pictogram into the square of side `size` centred at (cx, cy). Throws
  // std::runtime_error when the pictogram cannot be read.
  void draw(cairo_t* cr, const std::string& name, double cx, double cy, double size,
            const IconInk& ink) const;

 private:
  std::string source(const std::string& name, const IconInk& ink) const;

  std::optional<std::filesystem::path> folder_;
};

}  // namespace assetgen

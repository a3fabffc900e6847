#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

namespace assetgen {

// Where an SVG document is drawn: its view box is fitted into this box, keeping its proportions.
struct SvgBox {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

// The text of an SVG file; throws std::runtime_error naming `what` and the file when it cannot be
// read.
std::string readSvgFile(const std::filesystem::path& file, const std::string& what);

// Draws the SVG document `svg` with librsvg. `what` names the picture in the std::runtime_error
// thrown when the document cannot be parsed or drawn.
void drawSvg(cairo_t* cr, const std::string& svg, const SvgBox& box, const std::string& what);

}  // namespace assetgen

/*
 * Draws a pictogram by loading its SVG, rewriting its text to carry the ink's colour, stroke width
 * and fill, and passing it to drawSvg in a square centred on the given point.
 */
#include "paint/IconSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "paint/SvgDrawing.h"

namespace assetgen {

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is never
  // matched again.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string hexColor(const Rgb& color) {
  auto channel = [](double v) {
    // Clamped, then rounded: 0.5 gives 127.5, which rounds to 128, so "#808080" for grey.
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(color.r), channel(color.g),
                channel(color.b));
  return text;
}

}  // namespace

std::string IconSet::source(const std::string& name, const IconInk& ink) const {
  if (!folder_) {
    throw std::runtime_error("no icon folder given for the pictogram " + name +
                             " (assetgen --icons DIR; run scripts/install-deps.sh)");
  }
  std::string svg = readSvgFile(*folder_ / (name + ".svg"), "the pictogram " + name);
  replaceAll(svg, "currentColor", hexColor(ink.color));
  char width[32];
  std::snprintf(width, sizeof width, "stroke-width=\"%.2f\"", ink.strokeWidth);
  // Only the exact attribute stroke-width="2" is replaced; a width of 2.5 becomes
  // stroke-width="2.50".
  replaceAll(svg, "stroke-width=\"2\"", width);
  // The first fill="none" is the root's; the invisible frame path keeps its own.
  const std::string noFill = "fill=\"none\"";
  // Without ink.fill, or without any fill="none", the outlines stay unfilled.
  if (const auto at = svg.find(noFill); ink.fill && at != std::string::npos) {
    svg.replace(at, noFill.size(), "fill=\"" + hexColor(*ink.fill) + "\"");
  }
  return svg;
}

void IconSet::draw(cairo_t* cr, const std::string& name, double cx, double cy, double size,
                   const IconInk& ink) const {
  // The box is given as its top-left corner, width and height.
  drawSvg(cr, source(name, ink), {cx - size / 2, cy - size / 2, size, size},
          "the pictogram " + name);
}

}  // namespace assetgen

#include "paint/IconSet.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

namespace assetgen {

namespace {

struct HandleRelease {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using HandlePtr = std::unique_ptr<RsvgHandle, HandleRelease>;

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string hexColor(const Rgb& color) {
  auto channel = [](double v) {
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
  const std::filesystem::path file = *folder_ / (name + ".svg");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the pictogram " + file.string());
  std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  replaceAll(svg, "currentColor", hexColor(ink.color));
  char width[32];
  std::snprintf(width, sizeof width, "stroke-width=\"%.2f\"", ink.strokeWidth);
  replaceAll(svg, "stroke-width=\"2\"", width);
  // The first fill="none" is the root's; the invisible frame path keeps its own.
  const std::string noFill = "fill=\"none\"";
  if (const auto at = svg.find(noFill); ink.fill && at != std::string::npos) {
    svg.replace(at, noFill.size(), "fill=\"" + hexColor(*ink.fill) + "\"");
  }
  return svg;
}

void IconSet::draw(cairo_t* cr, const std::string& name, double cx, double cy, double size,
                   const IconInk& ink) const {
  const std::string svg = source(name, ink);
  GError* error = nullptr;
  HandlePtr handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) {
    const std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    throw std::runtime_error("cannot parse the pictogram " + name + ": " + message);
  }
  const RsvgRectangle viewport{cx - size / 2, cy - size / 2, size, size};
  cairo_save(cr);
  const gboolean drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
  cairo_restore(cr);
  if (!drawn) {
    const std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    throw std::runtime_error("cannot draw the pictogram " + name + ": " + message);
  }
}

}  // namespace assetgen

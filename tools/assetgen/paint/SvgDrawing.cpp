/*
 * Reads SVG text from disk and draws it into a given box of a cairo context through librsvg,
 * turning parse and draw failures into std::runtime_error messages that name the picture.
 */
#include "paint/SvgDrawing.h"

#include <librsvg/rsvg.h>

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

// Takes the message out of a GError and releases it.
std::string takeMessage(GError* error) {
  // A failing librsvg call may leave error unset, so a fixed text is used instead.
  if (error == nullptr) return "unknown error";
  std::string message = error->message;
  g_error_free(error);
  return message;
}

}  // namespace

std::string readSvgFile(const std::filesystem::path& file, const std::string& what) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + what + " (" + file.string() + ")");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void drawSvg(cairo_t* cr, const std::string& svg, const SvgBox& box, const std::string& what) {
  GError* error = nullptr;
  HandlePtr handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) throw std::runtime_error("cannot parse " + what + ": " + takeMessage(error));
  const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
  // The context is saved and restored around librsvg's drawing, and restored before the failure
  // check, so the caller gets its state back even when drawing fails.
  cairo_save(cr);
  const gboolean drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
  cairo_restore(cr);
  if (!drawn) throw std::runtime_error("cannot draw " + what + ": " + takeMessage(error));
}

}  // namespace assetgen

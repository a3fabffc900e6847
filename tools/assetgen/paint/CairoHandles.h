#pragma once

#include <cairo.h>

#include <memory>

namespace assetgen {

// Owning handles so that no cairo object is released by hand.
struct SurfaceRelease {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextRelease {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct PatternRelease {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};

using SurfacePtr = std::shared_ptr<cairo_surface_t>;
using ContextPtr = std::unique_ptr<cairo_t, ContextRelease>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternRelease>;

// A transparent ARGB picture of the given size.
inline SurfacePtr makeSurface(int width, int height) {
  return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                    SurfaceRelease{});
}

inline ContextPtr makeContext(const SurfacePtr& surface) {
  return ContextPtr(cairo_create(surface.get()));
}

// Sets a pattern as the source and hands it back to cairo's reference counting.
inline void useSource(cairo_t* cr, PatternPtr pattern) { cairo_set_source(cr, pattern.get()); }

inline PatternPtr linear(double x0, double y0, double x1, double y1) {
  return PatternPtr(cairo_pattern_create_linear(x0, y0, x1, y1));
}

inline PatternPtr radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1) {
  return PatternPtr(cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1));
}

}  // namespace assetgen

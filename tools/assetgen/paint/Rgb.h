/*
 * A colour of three doubles with hex parsing and blending, plus helpers that set it as a cairo
 * source or add it as a gradient stop.
 */
#pragma once

#include <cairo.h>

#include <cstdint>

namespace assetgen {

// A colour in linear 0..1 channels, as cairo takes it.
struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;

  static constexpr Rgb hex(std::uint32_t rgb) {
    // 0xFF8000 gives (1, 128/255 ≈ 0.502, 0).
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
  }

  constexpr Rgb mix(const Rgb& other, double t) const {
    // t = 0 gives this colour and t = 1 gives other; t is not clamped, so values outside 0..1 go
    // beyond either end.
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
  }
  // lighter(0.25) is a quarter of the way to white, and darker(t) likewise towards black.
  constexpr Rgb lighter(double t) const { return mix({1, 1, 1}, t); }
  constexpr Rgb darker(double t) const { return mix({0, 0, 0}, t); }
};

inline void setSource(cairo_t* cr, const Rgb& c, double alpha = 1.0) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

inline void addStop(cairo_pattern_t* pattern, double offset, const Rgb& c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

}  // namespace assetgen

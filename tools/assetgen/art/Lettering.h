#pragma once

#include <cairo.h>

#include "paint/TitleFont.h"

namespace assetgen::art {

// The game's golden display lettering: a drop shadow, a thick plum outline with a white inner
// line, a golden face and a gloss on its upper part. Used by the loading picture, the title and
// the maker's logo.
class Lettering {
 public:
  explicit Lettering(const TitleFont& font) : font_(font) {}

  // Width of `text` drawn at `size` pixels.
  double width(cairo_t* cr, const char* text, double size) const;
  // The largest size up to `size` at which `text` fits into `maxWidth`.
  double fit(cairo_t* cr, const char* text, double size, double maxWidth) const;
  // Draws `text` centred on `centerX` on the given baseline.
  void draw(cairo_t* cr, const char* text, double centerX, double baseline, double size) const;

 private:
  const TitleFont& font_;
};

}  // namespace assetgen::art

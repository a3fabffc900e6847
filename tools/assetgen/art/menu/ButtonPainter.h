#pragma once

#include <functional>
#include <memory>
#include <string>

#include "atlas/Atlas.h"
#include "paint/IconSet.h"
#include "paint/Rgb.h"

namespace assetgen::art {

enum class ButtonShape { DISC, ROUNDED_SQUARE };

// A picture on a button's face in place of a pictogram: drawn clipped to the face, whose centre
// is (cx, cy) and half sides halfWidth and halfHeight, under the button's gloss.
using FacePainter =
    std::function<void(cairo_t* cr, double cx, double cy, double halfWidth, double halfHeight)>;

// What one menu button looks like: every button shares the painter's light, rim and glow, so
// only the shape, colour and pictograms differ.
struct ButtonLook {
  ButtonShape shape = ButtonShape::DISC;
  Rgb color;
  std::string pictogram;  // in the icon set, e.g. "outline/settings"; may be empty
  std::string badge;      // an optional small pictogram on a white coin at the lower right
};

// The menu's one button style: a glossy body in the button's colour with a white rim, a soft
// glow in its colour, a contact shadow, and a white pictogram with a dark shade.
class ButtonPainter {
 public:
  explicit ButtonPainter(std::shared_ptr<const IconSet> icons) : icons_(std::move(icons)) {}

  // A tile painter for Atlas::add; the button fills the tile less its glow and margin. The
  // optional `picture` lies on the face under the pictogram.
  TilePainter operator()(ButtonLook look, FacePainter picture = {}) const;

  // Adds a square button tile of side `size` to `atlas`.
  void add(Atlas& atlas, std::string name, int size, ButtonLook look,
           FacePainter picture = {}) const;

 private:
  std::shared_ptr<const IconSet> icons_;
};

}  // namespace assetgen::art

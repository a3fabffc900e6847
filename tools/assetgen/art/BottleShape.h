#pragma once

#include <cairo.h>

#include <utility>
#include <vector>

namespace assetgen::art {

// A round bottle described by its half width at each height; gives the glass's outer outline and
// the hollow inside it, which the bottle's contents fill exactly.
class BottleShape {
 public:
  BottleShape(std::vector<std::pair<double, double>> profile, double centerX, double wall);

  double top() const { return profile_.front().first; }
  double bottom() const { return profile_.back().first; }
  double innerBottom() const { return bottom() - wall_ * 1.6; }
  double centerX() const { return centerX_; }
  double widest() const;

  double halfWidth(double y) const;
  double innerHalfWidth(double y) const;

  void outerPath(cairo_t* cr) const;
  void innerPath(cairo_t* cr) const;

 private:
  double slope(double y) const;
  void trace(cairo_t* cr, double from, double to, bool inner) const;

  std::vector<std::pair<double, double>> profile_;
  double centerX_;
  double wall_;
};

}  // namespace assetgen::art

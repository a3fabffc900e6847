/*
 * An axis-aligned rectangle in doubles whose bounds are half-open: contains takes points on the
 * left and top edges but not on the right and bottom ones.
 */
#pragma once

#include <algorithm>

namespace fl {

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool contains(double px, double py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
  Rectangle intersection(const Rectangle& o) const {
    const double l = std::max(x, o.x), t = std::max(y, o.y);
    const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that only touch give an empty result. For example, {0,0,10,10} and {10,0,5,5} get
    // l = 10 and r = 10, so the default rectangle is returned.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  // The smallest rectangle holding both; an empty rectangle adds nothing.
  Rectangle united(const Rectangle& o) const {
    if (isEmpty()) return o;
    if (o.isEmpty()) return *this;
    const double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
};

}  // namespace fl

/*
 * Brings the rectangles a frame marks down to a short list. add keeps each mark's part inside the
 * window and gives way to the whole window past MAX_MARKS. regions merges every pair of rectangles
 * that costs no more as one box, then joins the cheapest pairs until at most MAX_REGIONS remain.
 * It falls back to the whole window when their summed area passes WHOLE_WINDOW_SHARE of it.
 */
#include "platform/render/RegionSet.h"

#include <limits>

namespace fl {
namespace {

double area(const Rectangle& r) { return r.isEmpty() ? 0 : r.width * r.height; }

// The pixels drawn more when two rectangles are drawn as one box than as themselves.
double joinCost(const Rectangle& p, const Rectangle& q) {
  return area(p.united(q)) - area(p) - area(q);
}

}  // namespace

void RegionSet::add(const Rectangle& rect) {
  const Rectangle inside = rect.intersection(window_);
  if (inside.isEmpty()) return;
  // Beyond MAX_MARKS the whole window is drawn rather than more marks kept.
  if (marks_.size() == MAX_MARKS) {
    whole_ = true;
    return;
  }
  marks_.push_back(inside);
}

void RegionSet::joinCheapest(std::vector<Rectangle>& rects) {
  // Needs two rectangles at least; regions calls it only while more than MAX_REGIONS remain.
  std::size_t bestI = 0, bestJ = 1;
  double best = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const double w = joinCost(rects[i], rects[j]);
      if (w < best) {
        best = w;
        bestI = i;
        bestJ = j;
      }
    }
  }
  rects[bestI] = rects[bestI].united(rects[bestJ]);
  rects.erase(rects.begin() + std::ptrdiff_t(bestJ));
}

std::vector<Rectangle> RegionSet::regions() const {
  if (whole_) return {window_};
  std::vector<Rectangle> rects;
  for (const Rectangle& mark : marks_) {
    Rectangle joined = mark;
    // Joining may make a rectangle that now meets one looked at before: look again.
    for (bool grew = true; grew;) {
      grew = false;
      for (std::size_t i = 0; i < rects.size(); ++i) {
        if (joinCost(rects[i], joined) <= 0) {
          joined = joined.united(rects[i]);
          rects.erase(rects.begin() + std::ptrdiff_t(i));
          grew = true;
          break;
        }
      }
    }
    rects.push_back(joined);
  }
  while (rects.size() > MAX_REGIONS) joinCheapest(rects);
  double covered = 0;
  for (const Rectangle& r : rects) covered += area(r);
  // Overlaps are counted twice here; on a 1920x1080 window, more than 1,866,240 pixels in all
  // means the whole window.
  if (covered > WHOLE_WINDOW_SHARE * area(window_)) return {window_};
  return rects;
}

}  // namespace fl

#pragma once

#include <vector>

#include "platform/display/Rectangle.h"

namespace fl {

// The rectangles a frame redraws, brought down to a few: those that cost no more together than
// apart are joined, the rest joined where it wastes least; when they cover nearly all the window,
// the whole window.
class RegionSet {
 public:
  // Beyond these the bookkeeping costs more than it saves.
  static constexpr std::size_t MAX_REGIONS = 16;
  static constexpr std::size_t MAX_MARKS = 256;
  // What a frame costs is the pixels it draws: only near the whole window is one box as cheap.
  static constexpr double WHOLE_WINDOW_SHARE = 0.9;

  // `window` in whole pixels.
  explicit RegionSet(const Rectangle& window) : window_(window) {}

  // In whole window pixels; the part outside the window is dropped.
  void add(const Rectangle& rect);
  void addWholeWindow() { whole_ = true; }
  // Disjoint or not, in whole pixels; empty when nothing was marked.
  std::vector<Rectangle> regions() const;

 private:
  static void joinCheapest(std::vector<Rectangle>& rects);

  Rectangle window_;
  std::vector<Rectangle> marks_;
  bool whole_ = false;
};

}  // namespace fl

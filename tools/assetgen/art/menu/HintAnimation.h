#pragma once

#include <cairo.h>

#include <memory>
#include <utility>
#include <vector>

#include "paint/IconSet.h"

namespace assetgen::art {

// The looping how-to hint: on a small piece of board a hand picks a ball and sends it into the
// gap of a row, which completes a line of `lineLength` balls; the line bursts and comes back.
// One picture per frame of the game's 30 frames a second. Poses are held for a few frames, so
// many frames repeat one picture and the atlas keeps it once.
class HintAnimation {
 public:
  static constexpr int kWidth = 240;
  static constexpr int kHeight = 204;

  HintAnimation(int lineLength, std::shared_ptr<const IconSet> icons);

  int frames() const;
  void paint(cairo_t* cr, int frame, int width, int height) const;

 private:
  void paintHand(cairo_t* cr, double tipX, double tipY, bool pressed) const;

  using Cell = std::pair<int, int>;  // column, row
  struct ColoredCell {
    Cell cell;
    int color;
  };

  std::shared_ptr<const IconSet> icons_;
  int lineColor_ = 0;
  std::vector<Cell> line_;  // the row's balls, the gap left out
  std::vector<Cell> path_;  // from the moving ball's cell to the gap
  std::vector<ColoredCell> others_;
};

}  // namespace assetgen::art

/*
 * Gathers a picture that arrives in bands into one row-major buffer: begin sizes and zeroes it,
 * and each band is copied in at its top row and logged, failing the test if it does not start
 * where the last band ended.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/first/PictureBands.h"

namespace testing_support {

// The whole picture as the bands built it, and how they came.
class CollectedPicture : public fl::PictureBands {
 public:
  void begin(int pictureWidth, int pictureHeight) override {
    width = pictureWidth;
    height = pictureHeight;
    pixels.assign(std::size_t(pictureWidth) * std::size_t(pictureHeight), 0);
  }
  void band(int top, int rows, const std::uint32_t* bandStart) override {
    bandRows.push_back(rows);
    bandPixels.push_back(bandStart);
    EXPECT_EQ(top, nextTop) << "bands in order, none left out";
    nextTop = top + rows;
    // Uses the width from begin, so begin must come first; a 3-row band at top 2 of a 10-wide
    // picture fills pixels 20 to 49.
    std::copy(bandStart, bandStart + std::size_t(rows) * std::size_t(width),
              pixels.begin() + std::ptrdiff_t(top) * width);
  }
  std::uint32_t at(int x, int y) const {
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
  }

  int width = 0;
  int height = 0;
  int nextTop = 0;
  std::vector<int> bandRows;
  std::vector<const std::uint32_t*> bandPixels;
  std::vector<std::uint32_t> pixels;
};

}  // namespace testing_support

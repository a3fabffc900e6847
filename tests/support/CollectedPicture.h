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
  void begin(int width, int height) override {
    width_ = width;
    height_ = height;
    pixels_.assign(std::size_t(width) * std::size_t(height), 0);
  }
  void band(int top, int rows, const std::uint32_t* pixels) override {
    bandRows_.push_back(rows);
    bandPixels_.push_back(pixels);
    EXPECT_EQ(top, nextTop_) << "bands in order, none left out";
    nextTop_ = top + rows;
    std::copy(pixels, pixels + std::size_t(rows) * std::size_t(width_),
              pixels_.begin() + std::ptrdiff_t(top) * width_);
  }
  std::uint32_t at(int x, int y) const {
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
  }

  int width_ = 0;
  int height_ = 0;
  int nextTop_ = 0;
  std::vector<int> bandRows_;
  std::vector<const std::uint32_t*> bandPixels_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace testing_support

/*
 * Tests a display item that shows one atlas tile as its only child, centred on its origin. It can
 * swap that tile by name and passes scale and smoothing on to what it shows.
 */
#include <gtest/gtest.h>

#include "core/Some.h"
#include "support/TestAtlas.h"

namespace {

using namespace testing_support;

class SomeTest : public ::testing::Test {
 protected:
  TempAssets assets_;
  std::shared_ptr<tavrin::core::TileMan> tm_ =
      makeAtlas(assets_, {{"wide", 60, 40}, {"small", 10, 10}});
};

TEST_F(SomeTest, ShowsItsTileCentredOnTheOrigin) {
  tavrin::core::Some item(tm_, "wide");
  const fl::Rectangle bounds = item.getBounds(&item);
  // The 60 by 40 tile sits half its size to the left and up: -30, -20.
  EXPECT_DOUBLE_EQ(bounds.x, -30);
  EXPECT_DOUBLE_EQ(bounds.y, -20);
  EXPECT_DOUBLE_EQ(bounds.width, 60);
  EXPECT_EQ(item.numChildren(), 1);
}

TEST_F(SomeTest, SwaptoReplacesThePictureAndIgnoresUnknownNames) {
  tavrin::core::Some item(tm_, "wide");
  item.swapto("small");
  EXPECT_EQ(item.numChildren(), 1);
  EXPECT_DOUBLE_EQ(item.width(), 10);
  item.swapto("missing");
  EXPECT_DOUBLE_EQ(item.width(), 10);
  tavrin::core::Some nothing(tm_, "missing");
  EXPECT_EQ(nothing.numChildren(), 0);
  // A default-constructed item has no atlas, so swapto finds nothing to show.
  tavrin::core::Some noAtlas;
  noAtlas.swapto("wide");
  EXPECT_EQ(noAtlas.numChildren(), 0);
}

TEST_F(SomeTest, ScaleSetsBothAxesOnlyWhenScaleXChanges) {
  tavrin::core::Some item(tm_, "wide");
  item.setScale(1.2);
  EXPECT_DOUBLE_EQ(item.scaleY(), 1.2);
  item.setScaleY(0.5);
  // Setting the same scale again leaves scaleY as it was set separately.
  item.setScale(1.2);
  EXPECT_DOUBLE_EQ(item.scaleY(), 0.5);
  EXPECT_DOUBLE_EQ(item.scale(), 1.2);
}

TEST_F(SomeTest, SmoothReachesTheShownBitmapAndLaterOnes) {
  tavrin::core::Some item(tm_, "wide");
  item.setSmooth(false);
  auto shown = std::dynamic_pointer_cast<fl::Bitmap>(item.getChildAt(0));
  EXPECT_FALSE(shown->smoothing());
  // The bitmap made by a later swapto keeps the smoothing that was set before it.
  item.swapto("small");
  EXPECT_FALSE(std::dynamic_pointer_cast<fl::Bitmap>(item.getChildAt(0))->smoothing());
}

}  // namespace

/*
 * Checks the geometry of display objects. It covers composing nested transforms into stage
 * coordinates and back, keeping rotation within half a turn, width and height as bounds in the
 * parent, storing alpha as given, and leaving masks out of a parent's bounds. `bitmapOf` builds a
 * filled bitmap of a given size to give a sprite measurable content.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace {

std::shared_ptr<fl::Bitmap> bitmapOf(int w, int h) {
  return std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(w, h, true, 0xFFFF0000));
}

TEST(DisplayObject, NestedScaleAndRotationComposeIntoStageCoordinates) {
  auto outer = std::make_shared<fl::Sprite>();
  auto inner = std::make_shared<fl::Sprite>();
  outer->addChild(inner);
  outer->setX(100);
  outer->setScaleX(2);
  outer->setScaleY(2);
  inner->setRotation(90);  // clockwise: +x goes to +y
  inner->setX(10);

  // Trace: (5, 0) turned 90° is (0, 5). Inner's x adds 10, giving (10, 5). Outer's scale of 2
  // gives (20, 10), and its x adds 100, giving (120, 10).
  const fl::Point p = inner->localToGlobal({5, 0});
  EXPECT_NEAR(p.x, 120, 1e-9);
  EXPECT_NEAR(p.y, 10, 1e-9);
  const fl::Point back = inner->globalToLocal(p);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST(DisplayObject, RotationIsKeptWithinHalfATurn) {
  fl::Sprite s;
  // 190 wraps to 190 − 360 = −170. −540 lands on −180, not +180.
  s.setRotation(190);
  EXPECT_DOUBLE_EQ(s.rotation(), -170);
  s.setRotation(-540);
  EXPECT_DOUBLE_EQ(s.rotation(), -180);
}

TEST(DisplayObject, WidthAndHeightAreTransformedBoundsInTheParent) {
  auto holder = std::make_shared<fl::Sprite>();
  auto picture = bitmapOf(60, 40);
  picture->setX(-30);
  picture->setY(-20);
  holder->addChild(picture);
  holder->setScaleX(1.5);
  // The 60 × 40 picture is scaled by 1.5 in x, giving 90 × 40. Turning it 90° swaps this to 40 ×
  // 90. With rotation back at 0, `setWidth(120)` solves 120 / 60 for a scaleX of 2.
  EXPECT_DOUBLE_EQ(holder->width(), 90);
  EXPECT_DOUBLE_EQ(holder->height(), 40);

  holder->setRotation(90);
  EXPECT_NEAR(holder->width(), 40, 1e-9);
  EXPECT_NEAR(holder->height(), 90, 1e-9);

  holder->setRotation(0);
  holder->setWidth(120);
  EXPECT_DOUBLE_EQ(holder->scaleX(), 2);
}

TEST(DisplayObject, AlphaIsStoredUnclamped) {
  fl::Sprite s;
  s.setAlpha(1.7);
  // Values outside 0..1 are kept exactly as set. Clamping happens only when drawing.
  EXPECT_DOUBLE_EQ(s.alpha(), 1.7);
  s.setAlpha(-0.2);
  EXPECT_DOUBLE_EQ(s.alpha(), -0.2);
}

TEST(DisplayObject, AMaskDoesNotCountInItsParentsBounds) {
  auto holder = std::make_shared<fl::Sprite>();
  auto content = bitmapOf(10, 10);
  auto mask = bitmapOf(100, 100);
  holder->addChild(content);
  holder->addChild(mask);
  holder->setMask(mask);
  // Only the 10 × 10 content counts, so the 100 × 100 mask adds nothing to the width.
  EXPECT_DOUBLE_EQ(holder->width(), 10);
}

}  // namespace

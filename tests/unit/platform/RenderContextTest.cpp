/*
 * Checks drawing through a headless run. Bitmaps added under the stage root are drawn each frame
 * and read back as RGB from a backend screenshot. The tests cover position and scale, and
 * clockwise rotation about the parent's origin. They also cover alpha multiplied down the tree and
 * clamped to 0..1, and a mask that clips content to its rectangle without being drawn itself. Full
 * screen switches the stage and the screenshot to the screen resolution.
 */
#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/Sprite.h"
#include "support/HeadlessRun.h"

namespace {

using testing_support::HeadlessRun;

constexpr std::uint32_t kRed = 0xFFFF0000;

std::uint32_t rgb(std::uint32_t argb) { return argb & 0xFFFFFF; }

class RenderContextTest : public ::testing::Test {
 protected:
  HeadlessRun run;
  // Adds a solid square bitmap under the root and returns it so the test can move, scale or mask
  // it.
  std::shared_ptr<fl::Bitmap> square(int size, std::uint32_t color = kRed) {
    auto b =
        std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(size, size, true, color));
    run.app().root()->addChild(b);
    return b;
  }
  std::uint32_t pixel(int x, int y) {
    // Each read draws one frame first, so changes made since the last read show.
    run.frames(1);
    return rgb(run.backend().screenshot()->getPixel32(x, y));
  }
};

TEST_F(RenderContextTest, DrawsAtPositionAndScale) {
  auto b = square(10);
  b->setX(100);
  b->setY(50);
  EXPECT_EQ(pixel(105, 55), 0xFF0000u);
  EXPECT_EQ(pixel(99, 55), 0u);
  b->setScaleX(3);
  b->setScaleY(3);
  // At scale 3 the 10-pixel square at (100, 50) covers x 100..129 and y 50..79, so (128, 78) is
  // inside and (131, 55) is outside.
  EXPECT_EQ(pixel(128, 78), 0xFF0000u);
  EXPECT_EQ(pixel(128, 78), 0xFF0000u);  // the steady scale is now drawn from its cached copy
  EXPECT_EQ(pixel(131, 55), 0u);
}

TEST_F(RenderContextTest, RotationTurnsClockwiseAboutTheOrigin) {
  auto holder = std::make_shared<fl::Sprite>();
  run.app().root()->addChild(holder);
  auto bar = std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(40, 6, true, kRed));
  holder->addChild(bar);
  holder->setX(200);
  holder->setY(200);
  holder->setRotation(90);
  // The 40x6 bar turned 90 degrees clockwise about (200, 200) covers x 194..199 and y 200..239. So
  // (197, 220) is red, and (220, 203), where the unturned bar would be, is black.
  EXPECT_EQ(pixel(197, 220), 0xFF0000u);  // the bar now points down, to the left of the origin
  EXPECT_EQ(pixel(220, 203), 0u);
}

TEST_F(RenderContextTest, AlphaMultipliesDownTheTreeAndIsClampedWhenDrawn) {
  auto holder = std::make_shared<fl::Sprite>();
  run.app().root()->addChild(holder);
  auto b = std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(10, 10, true, 0xFFFFFFFF));
  holder->addChild(b);
  holder->setAlpha(0.5);
  b->setAlpha(2.0);  // counts as 1
  // White at 0.5 times a clamped 1, drawn over black, is about 127.5 per channel; the blue byte is
  // the one checked.
  const std::uint32_t grey = pixel(5, 5) & 0xFF;
  EXPECT_NEAR(double(grey), 127.5, 2);
  holder->setAlpha(-1);
  // A negative alpha counts as zero, so nothing shows.
  EXPECT_EQ(pixel(5, 5), 0u);
}

TEST_F(RenderContextTest, AMaskClipsToItsRectangleAndIsNotDrawn) {
  auto content = square(100);
  auto window = square(20, 0xFF0000FF);
  window->setX(10);
  window->setY(10);
  content->setMask(window);
  // The mask covers 10..29 in both directions, and (15, 15) shows the content's red, not the
  // mask's blue; (50, 50) is clipped away.
  EXPECT_EQ(pixel(15, 15), 0xFF0000u);
  EXPECT_EQ(pixel(50, 50), 0u);
}

TEST(RenderContext, FullScreenDrawsAtTheScreenResolution) {
  HeadlessRun big(true, 1920, 1080);
  EXPECT_FALSE(big.backend().fullScreen());
  big.stage().setDisplayState(fl::StageDisplayState::FullScreenInteractive);
  EXPECT_TRUE(big.backend().fullScreen());
  // After the switch, the stage width and the screenshot width are the 1920 passed to HeadlessRun
  // here.
  EXPECT_EQ(big.stage().stageWidth(), 1920);
  big.frames(1);
  EXPECT_EQ(big.backend().screenshot()->width(), 1920);
}

}  // namespace

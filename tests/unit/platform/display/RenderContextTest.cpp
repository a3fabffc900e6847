/*
 * Checks drawing by running frames on a headless backend and reading its screenshots. Covered:
 * position, scale and rotation; alpha multiplied down the tree; masks; how a full-screen request
 * is timed; and which frames are drawn and presented at all. `pixel` runs a frame before each
 * read, so every read also advances the run by one frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/FontFile.h"
#include "support/HeadlessRun.h"

namespace {

using testing_support::HeadlessRun;

constexpr std::uint32_t kRed = 0xFFFF0000;

// Drops the alpha byte so screenshot pixels compare against plain 0xRRGGBB values.
std::uint32_t rgb(std::uint32_t argb) { return argb & 0xFFFFFF; }

class RenderContextTest : public ::testing::Test {
 protected:
  HeadlessRun run_;
  // Adds an opaque square straight to the root, so it is on stage from the next frame.
  std::shared_ptr<fl::Bitmap> square(int size, std::uint32_t color = kRed) {
    auto b =
        std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(size, size, true, color));
    run_.app().root()->addChild(b);
    return b;
  }
  std::uint32_t pixel(int x, int y) {
    run_.frames(1);
    return rgb(run_.backend().screenshot()->getPixel32(x, y));
  }
};

TEST_F(RenderContextTest, DrawsAtPositionAndScale) {
  auto b = square(10);
  b->setX(100);
  b->setY(50);
  // The 10 × 10 square at (100, 50) covers 100..109 × 50..59. (99, 55) is just left of it.
  EXPECT_EQ(pixel(105, 55), 0xFF0000u);
  EXPECT_EQ(pixel(99, 55), 0u);
  b->setScaleX(3);
  b->setScaleY(3);
  // At scale 3 it covers 100..129 × 50..79, so (128, 78) is inside and (131, 55) is past the right
  // edge.
  EXPECT_EQ(pixel(128, 78), 0xFF0000u);
  EXPECT_EQ(pixel(128, 78), 0xFF0000u);  // the steady scale is now drawn from its cached copy
  EXPECT_EQ(pixel(131, 55), 0u);
}

TEST_F(RenderContextTest, RotationTurnsClockwiseAboutTheOrigin) {
  auto holder = std::make_shared<fl::Sprite>();
  run_.app().root()->addChild(holder);
  auto bar = std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(40, 6, true, kRed));
  holder->addChild(bar);
  holder->setX(200);
  holder->setY(200);
  holder->setRotation(90);
  // The 40 × 6 bar ran along +x. Turned 90° about (200, 200), it runs down y 200..240, with its
  // thickness at x 194..200.
  EXPECT_EQ(pixel(197, 220), 0xFF0000u);  // the bar now points down, to the left of the origin
  EXPECT_EQ(pixel(220, 203), 0u);
}

TEST_F(RenderContextTest, AlphaMultipliesDownTheTreeAndIsClampedWhenDrawn) {
  auto holder = std::make_shared<fl::Sprite>();
  run_.app().root()->addChild(holder);
  auto b = std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(10, 10, true, 0xFFFFFFFF));
  holder->addChild(b);
  holder->setAlpha(0.5);
  b->setAlpha(2.0);  // counts as 1
  // White at 0.5 × min(2, 1) = 0.5 over black gives 255 × 0.5 = 127.5, give or take rounding.
  const std::uint32_t grey = pixel(5, 5) & 0xFF;
  EXPECT_NEAR(double(grey), 127.5, 2);
  // −1 times the child's alpha is negative, which clamps to 0, so nothing shows.
  holder->setAlpha(-1);
  EXPECT_EQ(pixel(5, 5), 0u);
}

TEST_F(RenderContextTest, AMaskClipsToItsRectangleAndIsNotDrawn) {
  auto content = square(100);
  auto window = square(20, 0xFF0000FF);
  window->setX(10);
  window->setY(10);
  content->setMask(window);
  // The red content shows inside the window's 10..29 square. The blue mask itself is not drawn,
  // since (15, 15) is red.
  EXPECT_EQ(pixel(15, 15), 0xFF0000u);
  EXPECT_EQ(pixel(50, 50), 0u);
}

TEST(RenderContext, FullScreenComesAfterTheFirstPictureWhichFitsTheWindow) {
  fl::Capabilities::setScreenResolution(1920, 1080);
  // The application takes ownership of the backend, and the reference is kept so the test can keep
  // driving it.
  auto owned = std::make_unique<fl::HeadlessBackend>(true);
  fl::HeadlessBackend& backend = *owned;
  fl::Application app(std::move(owned), fl::WindowSettings{1024, 600, 30, 0, 0, "test"});
  const auto frame = [&] {
    backend.advance(33);
    app.frame();
  };
  app.root()->addChild(
      std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(1920, 1080, true, kRed)));
  app.stage().setDisplayState(fl::StageDisplayState::FULL_SCREEN_INTERACTIVE);
  // The stage takes the screen size as soon as the request is made, before the window changes.
  EXPECT_EQ(app.stage().stageWidth(), 1920);  // laid out for the size it is about to have
  EXPECT_FALSE(backend.fullScreen());
  frame();
  EXPECT_FALSE(backend.fullScreen());  // the first picture goes to the window as it is
  auto shot = backend.screenshot();
  ASSERT_EQ(shot->width(), 1024);
  // The first picture is scaled by 1024 / 1920 to 1024 × 576, leaving bars of (600 − 576) / 2 = 12
  // pixels. The stage therefore spans y 12..587.
  EXPECT_EQ(rgb(shot->getPixel32(1023, 587)), 0xFF0000u);  // drawn whole to fit it
  EXPECT_EQ(rgb(shot->getPixel32(1023, 599)), 0u);         // above and below a bar
  frame();
  EXPECT_TRUE(backend.fullScreen());
  EXPECT_EQ(app.stage().displayState(), fl::StageDisplayState::FULL_SCREEN_INTERACTIVE);
  shot = backend.screenshot();
  ASSERT_EQ(shot->width(), 1920);
  EXPECT_EQ(rgb(shot->getPixel32(1919, 1079)), 0xFF0000u);
}

TEST(RenderContext, AFullScreenRequestAfterTheFirstPictureIsMetAtOnce) {
  HeadlessRun big(true, 1920, 1080);
  big.frames(1);
  big.stage().setDisplayState(fl::StageDisplayState::FULL_SCREEN_INTERACTIVE);
  // Once a first frame has been shown, the backend switches to full screen during the request
  // itself.
  EXPECT_TRUE(big.backend().fullScreen());
  EXPECT_EQ(big.stage().stageWidth(), 1920);
}

// A frame whose picture would not change is neither drawn nor presented; every property that
// shows on screen brings the next one.
class RedrawTest : public RenderContextTest {
 protected:
  // Runs one frame and returns how many frames the backend has presented so far.
  int presentedAfterAFrame() {
    run_.frames(1);
    return run_.backend().presentedFrames();
  }
};

TEST_F(RedrawTest, AStillScreenIsDrawnOnce) {
  auto b = square(10);
  const int first = presentedAfterAFrame();
  EXPECT_EQ(first, 1);
  // Setting a property to its current value, including `visible` to true, is not a change.
  b->setX(b->x());  // the same value changes nothing
  b->setVisible(true);
  run_.frames(30);
  EXPECT_EQ(run_.backend().presentedFrames(), first);
}

// Scenery stretched to the screen, or an animation's next frame, is shown from its scaled copy at
// once rather than resampled and then drawn again from the copy.
TEST_F(RedrawTest, APictureScaledFromItsFirstFrameIsDrawnOnce) {
  // 300 × 1.875 = 562.5 and 300 × 1.8 = 540. The last red pixel is therefore (562, 539), and (563,
  // 540) lies past the corner.
  auto b = square(300);
  b->setScaleX(1.875);
  b->setScaleY(1.8);
  b->setSmoothing(true);
  EXPECT_EQ(presentedAfterAFrame(), 1);
  EXPECT_EQ(b->bitmapData()->scaledCopies(), 1u);
  EXPECT_EQ(pixel(562, 539), 0xFF0000u);
  EXPECT_EQ(pixel(563, 540), 0u);
  run_.frames(30);
  EXPECT_EQ(run_.backend().presentedFrames(), 1);
}

TEST_F(RedrawTest, APictureThatStopsChangingSizeIsDrawnFromItsCopy) {
  auto b = square(300);
  b->setSmoothing(true);
  run_.frames(1);
  // The final step is 1.8 + 0.075 = 1.875 by 1.8, the same size as the test above.
  for (const double scale : {1.3, 1.6, 1.8}) {
    b->setScaleX(scale + 0.075);
    b->setScaleY(scale);
    run_.frames(1);
  }
  const int resampled = run_.backend().presentedFrames();
  run_.frames(30);
  // Once the size holds still, one more frame is presented from the new scaled copy, and then
  // nothing more.
  EXPECT_EQ(run_.backend().presentedFrames(), resampled + 1);
  EXPECT_EQ(b->bitmapData()->scaledCopies(), 1u);
  EXPECT_EQ(pixel(562, 539), 0xFF0000u);  // where the copy puts its edge, as from a first frame
  EXPECT_EQ(pixel(563, 540), 0u);
}

TEST_F(RedrawTest, EveryChangeThatShowsIsDrawn) {
  auto holder = std::make_shared<fl::Sprite>();
  run_.app().root()->addChild(holder);
  holder->addChild(
      std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(4, 4, true, 0xFF0000FF)));
  auto b = square(10);
  auto other = square(10, 0xFF00FF00);
  auto text = std::make_shared<fl::TextField>();
  text->setDefaultTextFormat(
      {.font = testing_support::registeredFontName(), .size = 30, .color = 0xFF00FF00});
  holder->addChild(text);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"x", [&] { b->setX(5); }},
      {"y", [&] { b->setY(5); }},
      {"scaleX", [&] { b->setScaleX(2); }},
      {"scaleY", [&] { b->setScaleY(2); }},
      {"rotation", [&] { b->setRotation(30); }},
      {"alpha", [&] { b->setAlpha(0.5); }},
      {"a parent's transform", [&] { holder->setX(3); }},
      {"a child added",
       [&] {
         holder->addChild(
             std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(4, 4, true, kRed)));
       }},
      {"a child removed", [&] { holder->removeChildAt(holder->numChildren() - 1); }},
      {"children reordered", [&] { run_.app().root()->addChildAt(other, 0); }},
      {"mask", [&] { b->setMask(other); }},
      {"bitmap data swapped",
       [&] { b->setBitmapData(std::make_shared<fl::BitmapData>(4, 4, true, kRed)); }},
      {"smoothing", [&] { b->setSmoothing(true); }},
      {"pixels", [&] { b->bitmapData()->setPixel32(0, 0, 0xFF0000FF); }},
      {"text", [&] { text->setText("changed"); }},
      {"filters", [&] { text->setFilters({fl::GlowFilter{}}); }},
      {"visible", [&] { b->setVisible(false); }},
      {"stage size", [&] { run_.stage().setSize(800, 500); }},
      {"window exposed", [&] { run_.input({fl::InputEvent::Kind::EXPOSED}); }},
  };
  // Each step checks first that an idle frame presents nothing, so the one present that follows
  // can only come from the change.
  for (const auto& [what, change] : changes) {
    run_.frames(3);  // settles
    const int before = presentedAfterAFrame();
    EXPECT_EQ(presentedAfterAFrame(), before) << "still before: " << what;
    change();
    EXPECT_EQ(presentedAfterAFrame(), before + 1) << what;
  }
}

}  // namespace

/*
 * Checks how the stage is fitted into the window. One scale fits the whole stage, it is centred
 * with bars on the spare sides, and `toStage` reverses the mapping. In a smaller window, clicks
 * are mapped back to stage coordinates and drawing stays within the stage area. `filled` wraps a
 * solid bitmap in a sprite at a given position.
 */
#include "platform/display/StageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"
#include "support/HeadlessRun.h"

namespace {

using testing_support::HeadlessRun;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

std::shared_ptr<fl::Sprite> filled(double x, double y, int width, int height, std::uint32_t color) {
  auto s = std::make_shared<fl::Sprite>();
  s->addChild(
      std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(width, height, true, color)));
  s->setX(x);
  s->setY(y);
  return s;
}

TEST(StageView, FitsTheWholeStageCentredWithOneScale) {
  struct Case {
    const char* what;
    int stageWidth, stageHeight, windowWidth, windowHeight;
    double scale, left, top;
    bool bars;
  };
  // A small wide window has scale min(1024 / 1920, 600 / 1080) = 0.533. The stage is then 576
  // high, leaving a top offset of (600 − 576) / 2 = 12.
  const Case cases[] = {
      {"full screen", 1920, 1080, 1920, 1080, 1, 0, 0, false},
      {"a small wide window", 1920, 1080, 1024, 600, 1024.0 / 1920, 0, 12, true},
      {"a tall window", 1920, 1080, 600, 1024, 600.0 / 1920, 0, 343, true},
      {"a window twice as large", 1024, 600, 2048, 1200, 2, 0, 0, false},
      {"a taller screen at scale 1", 1920, 1080, 1920, 1200, 1, 0, 60, true},
      {"a size not known yet", 0, 0, 1024, 600, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    const fl::StageView view(c.stageWidth, c.stageHeight, c.windowWidth, c.windowHeight);
    const fl::Matrix& m = view.toWindow();
    EXPECT_DOUBLE_EQ(m.a, c.scale) << c.what;
    EXPECT_DOUBLE_EQ(m.d, c.scale) << c.what;
    EXPECT_EQ(m.tx, c.left) << c.what;
    EXPECT_EQ(m.ty, c.top) << c.what;
    EXPECT_EQ(view.hasBars(), c.bars) << c.what;
    // The stage's top-left corner, wherever it sits in the window, maps back to (0, 0).
    const fl::Point corner = view.toStage({c.left, c.top});
    EXPECT_NEAR(corner.x, 0, 1e-9) << c.what;
    EXPECT_NEAR(corner.y, 0, 1e-9) << c.what;
  }
}

// The layout made for a 1920 x 1080 screen, in a window the window manager made 1024 x 600.
class StageInSmallerWindowTest : public ::testing::Test {
 protected:
  HeadlessRun run_{true, 1920, 1080};
  std::vector<std::string> clicks_;
  std::vector<fl::ListenerRegistration> listening_;

  void SetUp() override {
    run_.frames(1);
    // One frame is run at 1920 × 1080 before the window shrinks, so the stage keeps that layout.
    run_.backend().resizeWindow(1024, 600);
  }
  void logClicks(fl::DisplayObject& target, const std::string& name) {
    // The registrations are kept in `listening_` so the listeners last the whole test.
    listening_.push_back(target.addEventListener(
        fl::MouseEvent::CLICK, this, [=, this](fl::Event&) { clicks_.push_back(name); }));
  }
  std::uint32_t pixel(int x, int y) {
    run_.frames(1);
    return run_.backend().screenshot()->getPixel32(x, y) & 0xFFFFFF;
  }
};

TEST_F(StageInSmallerWindowTest, ClicksMapThroughTheScaleAndHitNothingInTheBars) {
  auto centre = filled(950, 530, 20, 20, kRed);
  run_.app().root()->addChild(centre);
  logClicks(*centre, "centre");
  logClicks(run_.stage(), "stage");

  run_.click(512, 300);
  // (512, 300) maps back to (512 / 0.533, (300 − 12) / 0.533) = (960, 540). That is inside the
  // sprite's 950..970 × 530..550 area, and the click bubbles on to the stage.
  EXPECT_EQ(clicks_, (std::vector<std::string>{"centre", "stage"}));
  EXPECT_DOUBLE_EQ(run_.stage().mouseX(), 960);
  EXPECT_DOUBLE_EQ(run_.stage().mouseY(), 540);

  clicks_.clear();
  // y 5 lies above 12 and y 594 lies below 588, so these clicks reach no object, not even the
  // stage.
  run_.click(512, 5);    // the bar above the stage
  run_.click(512, 594);  // and below
  EXPECT_TRUE(clicks_.empty());
  EXPECT_EQ(run_.stage().stageWidth(), 1920);  // the layout stays the one made for the screen
  EXPECT_EQ(run_.stage().stageHeight(), 1080);
}

TEST_F(StageInSmallerWindowTest, ShowsTheWholeStageBetweenBarsOfTheBackground) {
  run_.app().root()->addChild(filled(0, 0, 1920, 1080, kRed));
  run_.app().root()->addChild(filled(1900, 1060, 20, 20, kBlue));  // the stage's far corner
  run_.app().root()->addChild(filled(0, 1080, 1920, 200, kBlue));  // reaches past the stage
  EXPECT_EQ(pixel(512, 5), 0u);
  EXPECT_EQ(pixel(0, 12), 0xFF0000u);
  // The far-corner square maps to about 1013..1024 × 577..588 in the window.
  EXPECT_EQ(pixel(1020, 584), 0x0000FFu);
  // The strip placed below the stage is not drawn into the bar.
  EXPECT_EQ(pixel(512, 594), 0u);

  // Every size the window takes shows the stage anew, though nothing on it changed.
  run_.frames(3);  // pictures settle at their new scale
  const int presented = run_.backend().presentedFrames();
  run_.frames(1);
  EXPECT_EQ(run_.backend().presentedFrames(), presented);
  run_.backend().resizeWindow(600, 1024);
  // At 600 × 1024 the stage starts at y 343, so y 340 is in the bar and y 345 is stage.
  EXPECT_EQ(pixel(300, 340), 0u);
  EXPECT_EQ(pixel(300, 345), 0xFF0000u);
  EXPECT_GT(run_.backend().presentedFrames(), presented);
}

}  // namespace

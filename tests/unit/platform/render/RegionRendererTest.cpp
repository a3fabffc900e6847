/*
 * Drives a headless application and checks which regions each frame redraws and presents. A Scene
 * places overlapping squares, a scaled holder with a nested square, a text and a bystander far
 * away, and runs three frames before a case changes anything. Then one frame runs, and the
 * presented regions must cover the old and new bounds of what changed but never the bystander.
 * Moves that keep the same pixels, or changes undone within the frame, must present nothing.
 * Screenshots taken with region drawing must equal those of a full redraw, including for scenery
 * whose scaled copy is made ahead while it is off screen or backstage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/ArgbSurface.h"
#include "support/FontFile.h"
#include "support/HeadlessRun.h"

// What a frame redraws and presents: the old and the new bounds of what changed, nothing else.

namespace {

using testing_support::HeadlessRun;

using testing_support::kGreen;
using testing_support::kRed;

// Adds a 10 x 10 square of one colour at (x, y) in parent and returns it so a case can change it
// later.
std::shared_ptr<fl::Bitmap> square(fl::DisplayObjectContainer& parent, double x, double y,
                                   std::uint32_t color = kRed) {
  auto b = std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(10, 10, true, color));
  b->setX(x);
  b->setY(y);
  parent.addChild(b);
  return b;
}

// Checks that each whole pixel from (int(r.x), int(r.y)) up to, but not including, right() and
// bottom() lies in at least one region. An empty r gives true, and a 1 x 1 r probes a single
// pixel.
bool covers(const std::vector<fl::Rectangle>& regions, const fl::Rectangle& r) {
  for (int y = int(r.y); y < int(r.bottom()); ++y) {
    for (int x = int(r.x); x < int(r.right()); ++x) {
      bool in = false;
      for (const auto& region : regions) in = in || region.contains(x, y);
      if (!in) return false;
    }
  }
  return true;
}

// Overlapping regions are counted once per region, so the sum is an upper bound on how much was
// redrawn.
double area(const std::vector<fl::Rectangle>& regions) {
  double sum = 0;
  for (const auto& r : regions) sum += r.width * r.height;
  return sum;
}

// Red spans (100, 50) to (110, 60) and green (105, 55) to (115, 65), so they overlap in a 5 x 5
// square. The holder at (300, 100) scaled by 2 puts nested, at local (10, 10), over (320, 120)
// with a size of 20 x 20 on screen.
struct Scene {
  HeadlessRun run;
  std::shared_ptr<fl::Sprite> holder = std::make_shared<fl::Sprite>();
  std::shared_ptr<fl::Bitmap> red;
  std::shared_ptr<fl::Bitmap> green;
  std::shared_ptr<fl::Bitmap> nested;
  std::shared_ptr<fl::TextField> text = std::make_shared<fl::TextField>();
  // Never changed: a region that reaches it redraws too much.
  std::shared_ptr<fl::Bitmap> bystander;

  Scene() {
    auto& root = *run.app().root();
    red = square(root, 100, 50);
    green = square(root, 105, 55, kGreen);
    root.addChild(holder);
    holder->setX(300);
    holder->setY(100);
    holder->setScaleX(2);
    holder->setScaleY(2);
    nested = square(*holder, 10, 10);
    text->setX(300);
    text->setY(300);
    text->setDefaultTextFormat(
        {.font = testing_support::registeredFontName(), .size = 30, .color = kGreen});
    text->setText("text");
    root.addChild(text);
    bystander = square(root, 900, 500);
    run.frames(3);  // drawn and settled
  }
  // Runs one frame and returns the regions the backend records as presented.
  const std::vector<fl::Rectangle>& regionsAfterAFrame() {
    run.frames(1);
    return run.backend().presentedRegions();
  }
};

TEST(RegionRenderer, AChangeRedrawsTheOldAndTheNewBoundsOfWhatChanged) {
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    std::vector<fl::Rectangle> redrawn;
  };
  // Nested bounds are traced through the holder: moving it to x 400 takes nested from x 320 to 400
  // + 2 * 10 = 420, and nested->setY(20) takes it from y 120 to 100 + 2 * 20 = 140.
  const Case cases[] = {
      {"a child moved", [](Scene& s) { s.red->setX(200); }, {{100, 50, 10, 10}, {200, 50, 10, 10}}},
      {"a child removed",
       [](Scene& s) { s.run.app().root()->removeChild(s.red); },
       {{100, 50, 10, 10}}},
      {"alpha", [](Scene& s) { s.red->setAlpha(0.5); }, {{100, 50, 10, 10}}},
      {"visibility", [](Scene& s) { s.green->setVisible(false); }, {{105, 55, 10, 10}}},
      {"order",
       [](Scene& s) { s.run.app().root()->addChildAt(s.green, 0); },
       {{105, 55, 5, 5}}},  // where they overlap
      {"pixels",
       [](Scene& s) { s.red->bitmapData()->setPixel32(1, 1, kGreen); },
       {{100, 50, 10, 10}}},
      {"a nested child through its parent's move",
       [](Scene& s) { s.holder->setX(400); },
       {{320, 120, 20, 20}, {420, 120, 20, 20}}},
      {"a nested child's own move",
       [](Scene& s) { s.nested->setY(20); },
       {{320, 120, 20, 20}, {320, 140, 20, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    c.change(s);
    const auto regions = s.regionsAfterAFrame();
    for (const auto& r : c.redrawn) EXPECT_TRUE(covers(regions, r)) << r.x << "," << r.y;
    // A single pixel of the bystander at (900, 500) is enough to show that it was redrawn.
    EXPECT_FALSE(covers(regions, {900, 500, 1, 1})) << "the bystander is redrawn";
  }
}

TEST(RegionRenderer, ATextChangeRedrawsWhereTheOldAndTheNewTextStand) {
  Scene s;
  s.text->setText("a longer text");
  s.text->setX(320);
  const auto regions = s.regionsAfterAFrame();
  EXPECT_TRUE(covers(regions, {302, 302, 10, 8}));  // the old text's first letters
  // The new text's first letters sit at the same offset from its new x of 320.
  EXPECT_TRUE(covers(regions, {322, 302, 10, 8}));
  EXPECT_FALSE(covers(regions, {900, 500, 1, 1}));
}

TEST(RegionRenderer, AMoveThatLandsOnTheSamePixelsIsNeitherDrawnNorPresented) {
  Scene s;
  const int presented = s.run.backend().presentedFrames();
  // A move of 0.3 pixel keeps the square on the same pixels, so no frame may be presented.
  s.red->setX(100.3);
  s.run.frames(1);
  EXPECT_EQ(s.run.backend().presentedFrames(), presented);
  // At 101.3 the square reaches pixel 110, so the old and the new bounds together span 100 to 111.
  s.red->setX(101.3);
  EXPECT_TRUE(covers(s.regionsAfterAFrame(), {100, 50, 11, 10}));
}

TEST(RegionRenderer, AChangeUndoneWithinTheFrameIsNeitherDrawnNorPresented) {
  Scene s;
  // An unchanged count of presented frames means the frame found nothing to draw.
  const int presented = s.run.backend().presentedFrames();
  s.red->setX(200);
  s.red->setX(100);
  s.run.frames(1);
  EXPECT_EQ(s.run.backend().presentedFrames(), presented);
}

TEST(RegionRenderer, FirstFrameExposureAndResizeRedrawTheWholeWindow) {
  Scene s;
  // 1024 x 600 is the headless window's size, which the screenshot comparisons below also rely on.
  const std::vector<fl::Rectangle> whole{{0, 0, 1024, 600}};
  s.run.frames(1);
  s.run.input({fl::InputEvent::Kind::EXPOSED});
  EXPECT_TRUE(covers(s.regionsAfterAFrame(), whole[0]));
  s.red->setX(101);
  // A one-pixel move after the exposure must redraw only near the square, far less than the whole
  // window.
  EXPECT_LT(area(s.regionsAfterAFrame()), 1000);
  s.run.backend().resizeWindow(800, 500);
  EXPECT_TRUE(covers(s.regionsAfterAFrame(), {0, 0, 800, 500}));
}

TEST(RegionRenderer, ChangesOnATurnedPictureDrawItOnce) {
  // A turned picture is drawn whole in every region that reaches it: two changes far apart on it
  // must not draw it twice.
  Scene s;
  auto turned =
      std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(200, 200, true, kGreen));
  turned->setX(600);
  turned->setY(100);
  turned->setRotation(45);
  s.run.app().root()->addChild(turned);
  auto left = square(*s.run.app().root(), 470, 230);
  auto right = square(*s.run.app().root(), 720, 230);
  s.run.frames(3);
  left->setAlpha(0.5);
  right->setAlpha(0.5);
  const auto regions = s.regionsAfterAFrame();
  // The square at (600, 100) turned 45 degrees about its top-left corner reaches from 600 - 141.4
  // to 600 + 141.4 in x and from 100 to 382.8 in y, hence 458, 100, 284, 284.
  const fl::Rectangle bounds{458, 100, 284, 284};  // the turned square's, 200 * sqrt(2) wide
  EXPECT_TRUE(covers(regions, bounds));
  // Drawing the turned picture twice, or counting regions that overlap on it, would push the area
  // well past its bounds. So the area must stay under 1.1 times its bounds.
  EXPECT_LT(area(regions), 1.1 * bounds.width * bounds.height);
}

TEST(RegionRenderer, RegionsMatchAFullRedraw) {
  // Overlapping, blended, turned and scaled pictures changing under and over each other.
  std::vector<std::shared_ptr<fl::BitmapData>> shots[2];
  // Way 0 draws by regions and way 1 redraws everything; both go through the same changes, and
  // their screenshots are compared frame by frame.
  for (int way = 0; way < 2; ++way) {
    Scene s;
    s.run.app().setRegionDrawing(way == 0);
    s.red->setAlpha(0.6);
    for (int i = 0; i < 12; ++i) {
      s.red->setX(100 + 7.5 * i);
      s.green->setRotation(15.0 * i);
      s.holder->setScaleX(2 + 0.1 * i);
      s.nested->setAlpha(1 - 0.05 * i);
      // At the seventh frame green moves under everything, so the changes also cover a new drawing
      // order.
      if (i == 6) s.run.app().root()->addChildAt(s.green, 0);
      s.run.frames(1);
      shots[way].push_back(s.run.backend().screenshot());
    }
  }
  for (std::size_t f = 0; f < shots[0].size(); ++f) {
    const auto* a = shots[0][f]->pixels();
    const auto* b = shots[1][f]->pixels();
    EXPECT_TRUE(std::equal(a, a + 1024 * 600, b)) << "frame " << f;
  }
}

// Scenery shown at one and a half times its size: a large scaled copy.
std::shared_ptr<fl::Bitmap> stripedScenery() {
  // A 600 x 400 half-transparent picture with opaque stripes 3 pixels wide every 7, so any seam or
  // misplaced scaled pixel shows in the comparison.
  auto data = std::make_shared<fl::BitmapData>(600, 400, true, 0x80FF8000);
  for (int x = 0; x < 600; x += 7) data->fillRect({double(x), 0, 3, 400}, 0xFF2040C0);
  auto scenery = std::make_shared<fl::Bitmap>(data, fl::PixelSnapping::AUTO, true);
  scenery->setScaleX(1.5);
  scenery->setScaleY(1.5);
  return scenery;
}

TEST(RegionRenderer, ScenerySlidingInHasItsCopyMadeAheadAndLooksAsIfMadeAtOnce) {
  std::shared_ptr<fl::BitmapData> shots[2];
  for (const bool fromOutside : {true, false}) {
    HeadlessRun run;
    const auto scenery = stripedScenery();
    const auto& data = scenery->bitmapData();
    // Scaled by 1.5 it is 900 wide, so at x -1000 it covers -1000 to -100 and stays wholly off
    // screen through the twelve one-pixel steps.
    scenery->setX(fromOutside ? -1000 : 50);
    run.app().root()->addChild(scenery);
    // Sliding as the scenery does, so that frames are drawn.
    for (int frame = 0; frame < 12; ++frame) {
      scenery->setX(scenery->x() + 1);
      run.frames(1);
    }
    if (fromOutside) {
      // A single scaled copy shows that it was made while the scenery was off screen and was not
      // made again once it came into view.
      EXPECT_EQ(data->scaledCopies(), 1u) << "not made ahead";
    }
    scenery->setX(50);
    run.frames(1);
    shots[fromOutside ? 0 : 1] = run.backend().screenshot();
  }
  // Whether the scenery slid in from outside or was on screen from the start, the final frame at x
  // 50 must be the same pixels.
  EXPECT_TRUE(std::equal(shots[0]->pixels(), shots[0]->pixels() + 1024 * 600, shots[1]->pixels()));
}

TEST(RegionRenderer, ABackstagePictureIsNeitherDrawnNorHitButHasItsCopyMadeAheadOnAStillScreen) {
  std::shared_ptr<fl::BitmapData> shots[2];
  for (const bool backstage : {true, false}) {
    HeadlessRun run;
    const auto scenery = stripedScenery();
    const auto& data = scenery->bitmapData();
    auto holder = std::make_shared<fl::Sprite>();
    scenery->setX(50);
    holder->addChild(scenery);
    holder->setBackstage(backstage);
    run.app().root()->addChild(holder);
    run.frames(12);
    if (backstage) {
      // At x 50, 900 pixels wide, the scenery covers (300, 300), so opaque black there means
      // nothing was drawn.
      EXPECT_EQ(run.backend().screenshot()->getPixel32(300, 300), 0xFF000000u) << "drawn";
      EXPECT_FALSE(run.app().root()->hitTest({300, 300}).hit);
      EXPECT_EQ(data->scaledCopies(), 1u) << "not made ahead";
      // Made whole: nothing more asks for a frame.
      const std::uint64_t changes = fl::PictureChanges::count();
      run.frames(1);
      EXPECT_EQ(fl::PictureChanges::count(), changes);
      holder->setBackstage(false);
      run.frames(1);
      // After leaving backstage, the same point hits the scenery.
      EXPECT_TRUE(run.app().root()->hitTest({300, 300}).hit);
    }
    shots[backstage ? 0 : 1] = run.backend().screenshot();
  }
  EXPECT_TRUE(std::equal(shots[0]->pixels(), shots[0]->pixels() + 1024 * 600, shots[1]->pixels()));
}

}  // namespace

/*
 * Tests a widget that scrolls a strip of children along one axis. Children added to the swiper are
 * moved into an inner strip, and the strip's far edge sets swipeSize. Pointer drags and wheel
 * turns change position, which is kept between 0 and the negative room the strip overflows the
 * panel by. A hint sprite appears depending on a swipe mask. The pointer tests attach a swiper to
 * the app root and feed input through run_, advancing a frame after each event. Other tests build
 * a Swiper directly and step it with update(frame(ms)), which reads 0 while it is still animating
 * and 1 once it is done.
 */
#include "menu/widgets/Swiper.h"

#include <gtest/gtest.h>

#include <vector>

#include "menu/widgets/Button.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/input/MouseEvent.h"
#include "support/MenuItemFixture.h"

namespace tavrin::menu {
namespace {

using core::Config;
using fl::InputEvent;

// Swipers on a 1000 x 500 screen, with their panel at the screen's top-left corner.
class SwiperTest : public MenuItemFixture {
 protected:
  // These are the atlas tiles the fixture offers, with their sizes in pixels: the button's image
  // and the hint's image, whose width of 40 the slide-in test scales.
  std::vector<testing_support::TileSpec> tiles() const override {
    return {{"play", 60, 40}, {"cursor_swipe", 40, 30}};
  }

  // A sideways list as wide as the screen and 300 pixels high.
  std::shared_ptr<Swiper> themes(int swipeMask = 1) {
    // The width and height are fractions of the screen, so the panel is 1000 x 300. dir 1 makes it
    // horizontal, and swipe 1 is the bit tested against swipeMask: with the default mask of 1 no
    // hint is shown.
    auto s = std::make_shared<Swiper>(atlas_,
                                      ItemDef{.type = ItemKind::SWIPER,
                                              .id = "list",
                                              .width = 1,
                                              .height = 0.6,
                                              .dir = 1,
                                              .swipe = 1},
                                      swipeMask);
    // Attaching the swiper puts it on the stage, which hit-testing needs for the pointer tests.
    run_.app().root()->addChild(s);
    return s;
  }
  // An item of the strip, `length` pixels wide from `from`.
  static std::shared_ptr<fl::Sprite> strip(double from, int length) {
    auto item = std::make_shared<fl::Sprite>();
    item->addChild(std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(length, 20)));
    item->setX(from);
    // A y of 100 lays the 20-pixel bitmap across y 100..120, so pointer events at drag's default y
    // of 110 land on the item and not on the bare panel.
    item->setY(100);
    return item;
  }
  // The move comes before the down so the pointer is already over its target. One 10 ms frame then
  // lets the stage dispatch both events.
  void press(double x, double y) {
    run_.input({InputEvent::Kind::MOUSE_MOVE, x, y});
    run_.input({InputEvent::Kind::MOUSE_DOWN, x, y});
    run_.frames(1, 10);
  }
  void moveTo(double x, double y) {
    run_.input({InputEvent::Kind::MOUSE_MOVE, x, y});
    run_.frames(1, 10);
  }
  // afterMs is the length of the frame that handles the release, which the click test varies
  // across the 200 ms threshold.
  void release(double x, double y, int afterMs = 10) {
    run_.input({InputEvent::Kind::MOUSE_UP, x, y});
    run_.frames(1, afterMs);
  }
  // Passing through the midpoint gives the swiper an intermediate move, so the position changes by
  // toX - fromX unless it is clamped.
  void drag(double fromX, double toX, double y = 110) {
    press(fromX, y);
    moveTo(fromX + (toX - fromX) / 2, y);
    moveTo(toX, y);
    release(toX, y);
  }
};

TEST_F(SwiperTest, ItsChildrenGoIntoTheStripWhichMeasuresItsFarEdge) {
  auto s = themes();
  const int own = s->numChildren();  // panel, strip and hint
  auto part = strip(-100, 1200);     // hangs 100 pixels before the strip's origin
  EXPECT_EQ(s->addChild(part), part);
  EXPECT_EQ(part->parent(), s->content().get());
  EXPECT_EQ(s->numChildren(), own);
  // Only the far edge counts: the part spans -100..1100, so swipeSize is 1100 rather than its
  // width of 1200.
  EXPECT_DOUBLE_EQ(s->swipeSize(), 1100);
  const auto longer = strip(0, 2000);
  EXPECT_EQ(s->addChildAt(longer, 0), longer);
  EXPECT_EQ(s->content()->getChildAt(0), longer);
  // Inserted at index 0 of the strip, the longer item spans 0..2000 and sets the far edge.
  EXPECT_DOUBLE_EQ(s->swipeSize(), 2000);
  s->removeChildAt(0);
  s->removeChild(part);
  EXPECT_EQ(s->content()->numChildren(), 0);
  // With the strip empty, the extent falls back to 0.
  EXPECT_DOUBLE_EQ(s->swipeSize(), 0);
}

TEST_F(SwiperTest, APressLongerThan200MsIsADragAndSwallowsItsClick) {
  auto s = themes();
  auto b = std::make_shared<Button>(atlas_, ItemDef{.id = "play", .x = 0.5, .y = 0.3}, "en");
  s->addChild(b);
  // This steps both widgets until each reports done (non-zero), so no intro animation is still
  // running when the presses start.
  while (s->update(frame(50)) == 0 || b->update(frame(50)) == 0) {
  }
  int clicks = 0;
  // The listener is on the stage, so a click counts wherever it is dispatched.
  const auto onClick =
      run_.stage().addEventListener(fl::MouseEvent::CLICK, this, [&](fl::Event&) { ++clicks; });
  // Presses lasting 150 and 200 ms still click; at 250 ms the press counts as a drag and no click
  // arrives.
  for (const auto& [ms, passes] : {std::pair{150, true}, {200, true}, {250, false}}) {
    SCOPED_TRACE(ms);
    clicks = 0;
    press(500, 150);
    release(500, 150, ms);
    EXPECT_EQ(clicks, passes ? 1 : 0);
  }
}

TEST_F(SwiperTest, DragsFollowThePointerWithinTheStripsRealExtent) {
  struct Case {
    const char* what;
    double from;  // where the strip's part starts
    int length;
    double at;  // the strip's position before the drag
    double by;  // the pointer's move
    double after;
  };
  // On the 1000-pixel panel, a 3000-pixel strip may go from 0 to -2000: -1990 - 50 = -2040 is held
  // at -2000, and -5 + 10 = 5 is held at 0. A 400-pixel strip has no room at all. The part from
  // -100 gives an extent of 1100, so -300 stops at -100.
  for (const Case& c : {
           Case{"follows the pointer", 0, 3000, -500, -120, -620},
           Case{"stops at its start", 0, 3000, -5, 10, 0},
           Case{"never leaves a gap before its start", 0, 3000, 0, 40, 0},
           Case{"stops with its end at the panel's edge", 0, 3000, -1990, -50, -2000},
           Case{"a strip that fits stays where it is", 0, 400, 0, -50, 0},
           Case{"a part before the origin does not count", -100, 1200, 0, -300, -100},
       }) {
    SCOPED_TRACE(c.what);
    auto s = themes();
    s->addChild(strip(c.from, c.length));
    s->setPosition(c.at);
    drag(500, 500 + c.by);
    EXPECT_DOUBLE_EQ(s->position(), c.after);
    // Removing each swiper keeps the next case's swiper alone under the pointer.
    run_.app().root()->removeChild(s);
  }
}

TEST_F(SwiperTest, ADragGoesOnAcrossItemsAndEndsWhenThePointerLeavesThePanel) {
  auto s = themes();
  s->addChild(strip(0, 200));  // two items with a gap between them
  s->addChild(strip(400, 3000));
  s->setPosition(0);
  press(100, 110);
  moveTo(300, 110);  // from the first item onto the panel
  moveTo(450, 110);  // onto the second one
  // Each move is applied and clamped on its own: 100 to 300 to 450 would push past the start, so
  // each move is held at 0.
  EXPECT_DOUBLE_EQ(s->position(), 0);
  moveTo(150, 110);
  // Only the step back from 450 to 150 counts here, giving -300; a drag measured from the press at
  // 100 would have stayed at 0.
  EXPECT_DOUBLE_EQ(s->position(), -300);
  moveTo(150, 400);  // below the panel
  moveTo(50, 110);
  // Leaving the panel (y 400 is below its 300 pixels) ends the drag, so the move to 50 no longer
  // scrolls the strip.
  EXPECT_DOUBLE_EQ(s->position(), -300);
  release(50, 110);
}

TEST_F(SwiperTest, TheWheelScrollsFiveStepsOfTextScalePerUnit) {
  Config::FSCALE = 1.25;
  auto s = themes();
  s->addChild(strip(0, 3000));
  // Dispatched straight to the swiper, each unit of delta moves the strip 6 pixels: 3 gives -100 +
  // 18 = -82, and -1 gives -106. A delta of 0 leaves it unchanged.
  for (const auto& [delta, after] : {std::pair{3, -82.0}, {-1, -106.0}, {0, -100.0}}) {
    SCOPED_TRACE(delta);
    s->setPosition(-100);
    fl::MouseEvent wheel(fl::MouseEvent::MOUSE_WHEEL, 500, 100, delta);
    s->dispatchEvent(wheel);
    EXPECT_DOUBLE_EQ(s->position(), after);
  }
  run_.input({InputEvent::Kind::MOUSE_MOVE, 500, 100});
  run_.input({InputEvent::Kind::MOUSE_WHEEL, 500, 100, -1});  // a notch towards the end
  run_.frames(1);
  // The notch fed through the input queue moves the strip from -100 to -118.
  EXPECT_DOUBLE_EQ(s->position(), -118);
  s->setPosition(-10);
  run_.input({InputEvent::Kind::MOUSE_WHEEL, 500, 100, 1});
  run_.frames(1);
  // Scrolling back from -10 is clamped at the strip's start.
  EXPECT_DOUBLE_EQ(s->position(), 0);
}

TEST_F(SwiperTest, SlidesInAtScalexPixelsPerMillisecondWhileItsHintDrifts) {
  Config::WIDTH = 1280;
  Config::SCALEX = 1.25;
  auto s = themes(0);
  s->addChild(strip(0, 3000));
  // The swiper starts one configured screen width before its place. Mask 0 shows the hint.
  EXPECT_DOUBLE_EQ(s->position(), -1280);
  ASSERT_NE(s->cursor(), nullptr);
  const double hintX = s->cursor()->x();
  EXPECT_DOUBLE_EQ(hintX, 1280 - 40 * Config::SCALE);
  EXPECT_DOUBLE_EQ(s->cursor()->y(), 300 * 0.6);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ(s->update(frame(50)), 0) << i;
  // 20 frames of 50 ms at 1.25 pixels per ms cover 1250 pixels: -1280 + 1250 = -30.
  EXPECT_DOUBLE_EQ(s->position(), -30);
  // Meanwhile the hint drifts left a third of a pixel per ms, 1000 / 3 pixels in all.
  EXPECT_NEAR(s->cursor()->x(), hintX - 20 * 50 / 3.0, 1e-9);
  EXPECT_EQ(s->update(frame(50)), 0);  // the 21st frame brings it home
  EXPECT_DOUBLE_EQ(s->position(), 0);
  EXPECT_EQ(s->state(), Item::State::STATE_OK);
  const auto hint = s->cursor();
  // Once settled, the next update reports done and drops the hint, detaching it from the swiper.
  EXPECT_EQ(s->update(frame(50)), 1);
  EXPECT_EQ(s->cursor(), nullptr);
  EXPECT_EQ(hint->parent(), nullptr);
}

TEST_F(SwiperTest, ShowsItsHintOnlyWhileItsBitIsNotInTheMask) {
  for (const auto& [mask, swipe, shown] :
       {std::tuple{1, 1, false}, {2, 1, true}, {0, 2, true}, {3, 2, false}}) {
    SCOPED_TRACE(testing::Message() << mask << " " << swipe);
    Swiper s(atlas_, ItemDef{.width = 1, .height = 0.6, .dir = 1, .swipe = swipe}, mask);
    EXPECT_EQ(s.cursor() != nullptr, shown);
    // A shown hint is a direct child of the swiper.
    EXPECT_EQ(s.cursor() && s.cursor()->parent() == &s, shown);
  }
}

TEST_F(SwiperTest, AVerticalHintPointsUpFromTheBottomMiddleAndHidingDropsIt) {
  Swiper s(atlas_, ItemDef{.width = 0.85, .height = 1, .dir = 2, .swipe = 2}, 0);
  // Vertical (dir 2) with a full-height panel, it starts 500 pixels back.
  EXPECT_DOUBLE_EQ(s.position(), -500);
  ASSERT_NE(s.cursor(), nullptr);
  // The hint is turned by 90 and flipped by a negative y scale. It sits at the middle of the
  // 850-pixel width, on the panel's bottom edge.
  EXPECT_DOUBLE_EQ(s.cursor()->rotation(), 90);
  EXPECT_DOUBLE_EQ(s.cursor()->scaleY(), -Config::SCALE);
  EXPECT_DOUBLE_EQ(s.cursor()->x(), 850 * 0.5);
  EXPECT_DOUBLE_EQ(s.cursor()->y(), 500);
  s.update(frame(30));
  // In 30 ms it drifts up 10 pixels, a third of a pixel per ms.
  EXPECT_DOUBLE_EQ(s.cursor()->y(), 490);
  s.hide();
  // After hide, the next update reports done and drops the hint.
  EXPECT_EQ(s.update(frame(30)), 1);
  EXPECT_EQ(s.cursor(), nullptr);
}

TEST_F(SwiperTest, ItsPanelIsClearOrHalfTransparentInItsColourAndMayClipTheStrip) {
  Swiper plain(atlas_, ItemDef{.width = 0.5, .height = 0.5, .dir = 1}, 1);
  Swiper tinted(atlas_, ItemDef{.width = 0.5, .height = 0.5, .dir = 1, .back = 0x336699, .mask = 1},
                1);
  const auto panel = [](const Swiper& s) {
    // The panel is the swiper's first child.
    return std::dynamic_pointer_cast<fl::Bitmap>(s.getChildAt(0));
  };
  ASSERT_NE(panel(plain), nullptr);
  // Clear, and a pixel stretched to the panel's size rather than a panel of clear pixels.
  EXPECT_EQ(panel(plain)->bitmapData()->getPixel32(0, 0) >> 24, 0u);
  EXPECT_EQ(panel(plain)->bitmapData()->width() * panel(plain)->bitmapData()->height(), 1);
  EXPECT_EQ(panel(plain)->width(), 500);
  EXPECT_EQ(panel(plain)->height(), 250);
  EXPECT_EQ(plain.mask(), nullptr);
  ASSERT_NE(panel(tinted), nullptr);
  // The tint is stored opaque in the bitmap; the half transparency comes from the Bitmap's alpha,
  // and the same bitmap serves as the mask that clips the strip.
  EXPECT_EQ(panel(tinted)->bitmapData()->getPixel32(3, 3), 0xFF336699u);
  EXPECT_DOUBLE_EQ(panel(tinted)->alpha(), 0.5);
  EXPECT_EQ(tinted.mask(), panel(tinted));
  EXPECT_EQ(panel(tinted)->width(), 500);
}

}  // namespace
}  // namespace tavrin::menu

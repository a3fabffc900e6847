/*
 * Drives a headless run of the display list with synthetic pointer input and records which objects
 * get mouse events. Together the tests check hit testing and dispatch: a click only when press and
 * release land on the same object; alpha against mouseEnabled and visible; mouseChildren; wheel
 * steps; the hand cursor for buttonMode; and masks. The fixture's listen logs each event as
 * "name.type", with the wheel delta appended when it is not zero, but only when the listening
 * object is the event's target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/input/MouseEvent.h"
#include "support/HeadlessRun.h"

namespace {

using testing_support::HeadlessRun;

// A sprite holding an opaque green bitmap, 50 pixels square by default, at (x, y), so it has
// pixels for the pointer to hit.
std::shared_ptr<fl::Sprite> button(double x, double y, int size = 50) {
  auto s = std::make_shared<fl::Sprite>();
  s->addChild(
      std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(size, size, true, 0xFF00FF00)));
  s->setX(x);
  s->setY(y);
  return s;
}

class PointerInputTest : public ::testing::Test {
 protected:
  HeadlessRun run_{false};
  std::vector<std::string> log_;
  // Keeps every registration alive as long as the fixture, whose this and log_ the listeners
  // capture.
  std::vector<fl::ListenerRegistration> listening_;
  void listen(fl::DisplayObject& target, const std::string& name) {
    for (const auto& type :
         {fl::MouseEvent::CLICK, fl::MouseEvent::MOUSE_DOWN, fl::MouseEvent::MOUSE_UP,
          fl::MouseEvent::MOUSE_OUT, fl::MouseEvent::MOUSE_WHEEL}) {
      listening_.push_back(target.addEventListener(type, this, [this, name](fl::Event& e) {
        std::string entry = name + "." + e.type();
        if (auto* m = dynamic_cast<fl::MouseEvent*>(&e); m != nullptr && m->delta() != 0) {
          entry += std::to_string(m->delta());
        }
        // Events bubbling up from children are left out, so each entry names the object that was
        // hit.
        if (e.currentTarget() == e.target()) log_.push_back(entry);
      }));
    }
  }
};

TEST_F(PointerInputTest, ClickFollowsUpOnlyWhenPressAndReleaseHitTheSameObject) {
  auto a = button(0, 0), b = button(100, 0);
  run_.app().root()->addChild(a);
  run_.app().root()->addChild(b);
  listen(*a, "a");
  listen(*b, "b");

  run_.click(10, 10);
  EXPECT_EQ(log_, (std::vector<std::string>{"a.mouseDown", "a.mouseUp", "a.click"}));

  log_.clear();
  run_.input({fl::InputEvent::Kind::MOUSE_DOWN, 10, 10});
  run_.input({fl::InputEvent::Kind::MOUSE_MOVE, 110, 10});
  run_.input({fl::InputEvent::Kind::MOUSE_UP, 110, 10});
  run_.frames(1);
  // The press lands on a and the release on b, 100 pixels to the right: leaving a gives
  // a.mouseOut, and neither gets a click.
  EXPECT_EQ(log_, (std::vector<std::string>{"a.mouseDown", "a.mouseOut", "b.mouseUp"}));
}

TEST_F(PointerInputTest, DisabledObjectsAreTransparentAndTheTopmostTakesTheHit) {
  auto below = button(0, 0), above = button(0, 0);
  run_.app().root()->addChild(below);
  run_.app().root()->addChild(above);
  listen(*below, "below");
  listen(*above, "above");

  above->setAlpha(0);  // invisible to the eye, not to the pointer
  run_.click(5, 5);
  EXPECT_EQ(log_.back(), "above.click");

  // With mouse input disabled, the hit passes through to the button below.
  above->setMouseEnabled(false);
  run_.click(5, 5);
  EXPECT_EQ(log_.back(), "below.click");

  // An invisible object is passed over even with mouse input enabled.
  above->setVisible(false);
  above->setMouseEnabled(true);
  run_.click(5, 5);
  EXPECT_EQ(log_.back(), "below.click");
}

TEST_F(PointerInputTest, MouseChildrenFalseMakesTheParentTheTarget) {
  auto panel = std::make_shared<fl::Sprite>();
  auto inner = button(0, 0);
  panel->addChild(inner);
  run_.app().root()->addChild(panel);
  listen(*panel, "panel");
  listen(*inner, "inner");
  run_.click(5, 5);
  EXPECT_EQ(log_.back(), "inner.click");
  // The panel then takes hits on its child's pixels as its own.
  panel->setMouseChildren(false);
  run_.click(5, 5);
  EXPECT_EQ(log_.back(), "panel.click");
}

TEST_F(PointerInputTest, WheelCarriesThreeStepsPerNotchAndEmptyStageTakesMisses) {
  auto a = button(0, 0);
  run_.app().root()->addChild(a);
  listen(*a, "a");
  listen(run_.stage(), "stage");
  // Two notches down at (5, 5); the log shows -6, three steps for each notch.
  run_.input({fl::InputEvent::Kind::MOUSE_WHEEL, 5, 5, -2});
  // Nothing lies at (500, 500), so the click goes to the stage.
  run_.click(500, 500);
  EXPECT_EQ(log_.front(), "a.mouseWheel-6");
  EXPECT_EQ(log_.back(), "stage.click");
}

TEST_F(PointerInputTest, ButtonModeAsksForTheHandCursor) {
  auto a = button(0, 0);
  run_.app().root()->addChild(a);
  run_.input({fl::InputEvent::Kind::MOUSE_MOVE, 5, 5});
  run_.frames(1);
  EXPECT_FALSE(run_.backend().handCursor());
  a->setButtonMode(true);
  // The cursor is asked for on the next frame, with the pointer still resting over the button.
  run_.frames(1);
  EXPECT_TRUE(run_.backend().handCursor());
}

TEST_F(PointerInputTest, ClippedContentCannotBeHitOutsideItsMask) {
  auto panel = button(0, 0, 100);
  auto window = std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(20, 20, true, 0));
  run_.app().root()->addChild(window);
  run_.app().root()->addChild(panel);
  // The mask is a 20-pixel square at the origin: (10, 10) lies in both mask and panel, while (50,
  // 50) lies in the 100-pixel panel but outside the mask.
  panel->setMask(window);
  listen(*panel, "panel");
  listen(run_.stage(), "stage");
  run_.click(10, 10);
  EXPECT_EQ(log_.back(), "panel.click");
  run_.click(50, 50);
  EXPECT_EQ(log_.back(), "stage.click");
}

}  // namespace

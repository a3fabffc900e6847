/*
 * Tests Button, a menu item built from an ItemDef with an action and an optional caption. It pops
 * in past its size and then snaps to Config::SCALE, can wait out a delay first, and shrinks away
 * when hidden. The tests also check which clicks land on it. MenuItemFixture supplies the atlas,
 * frames of a given length and a running app, and update returns 0 while the button animates and 1
 * once it is idle. The caption stays hidden until the pop-in ends and disappears again as the
 * shrinking starts.
 */
#include "menu/widgets/Button.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "menu/widgets/Image.h"
#include "platform/input/MouseEvent.h"
#include "support/MenuItemFixture.h"

namespace tavrin::menu {
namespace {

using core::Config;
using ::testing::DoubleNear;
using ::testing::Pointwise;

class ButtonTest : public MenuItemFixture {
 protected:
  // A hidden, centred static text to use as the caption, so the tests can see the button reveal
  // it.
  std::shared_ptr<ItemDef> caption() {
    return std::make_shared<ItemDef>(ItemDef{.type = ItemKind::STATIC_TEXT,
                                             .visible = false,
                                             .align = "center",
                                             .texts = {{"en", "Play"}}});
  }
  // The scales, as factors of SCALE, and states of `frames` frames of `ms`.
  static std::vector<double> factors(Button& b, int frames, int ms) {
    std::vector<double> seen;
    for (int i = 0; i < frames; ++i) {
      // Every sampled frame must report busy; dividing by SCALE keeps the expected factors
      // independent of the screen size.
      EXPECT_EQ(b.update(frame(ms)), 0) << "frame " << i;
      seen.push_back(b.scale() / Config::SCALE);
    }
    return seen;
  }
};

TEST_F(ButtonTest, IsBuiltSmallWithItsActionAndACaptionHiddenUnderIt) {
  // With no action given, the id serves as the action; the button starts at scale 0 so that its
  // pop-in grows it from nothing.
  Button plain(atlas_, {.type = ItemKind::BUTTON, .id = "play", .x = 0.5, .y = 0.5}, "en");
  EXPECT_EQ(plain.action(), "play");
  EXPECT_EQ(plain.title(), nullptr);
  EXPECT_TRUE(plain.buttonMode());
  EXPECT_EQ(plain.scale(), 0);

  Button titled(atlas_,
                {.type = ItemKind::BUTTON, .id = "play", .action = "start", .title = caption()},
                "en");
  EXPECT_EQ(titled.action(), "start");
  ASSERT_NE(titled.title(), nullptr);
  EXPECT_EQ(titled.title()->id(), "play");
  EXPECT_EQ(titled.title()->text(), "Play");
  EXPECT_FALSE(titled.title()->visible());
  EXPECT_EQ(titled.title()->state(), Item::State::STATE_OK);
  // Twice the tile's width, from its left edge's mirror, hanging from its lower edge.
  EXPECT_DOUBLE_EQ(titled.title()->x(), -60);
  EXPECT_DOUBLE_EQ(titled.title()->y(), 20);
  // The 60-wide tile gives a 120-wide caption field, which spans -60 to 60 and so is centred under
  // the button.
  EXPECT_DOUBLE_EQ(titled.title()->field()->width(), 120);
}

TEST_F(ButtonTest, PopsInPastItsSizeThenStandsWithItsCaption) {
  struct Case {
    int ms;
    std::vector<double> growth;  // the factor of each frame before the snap
  };
  for (const Case& c :
       {Case{50, {0.3, 0.6, 0.9}}, Case{33, {0.198, 0.396, 0.594, 0.792, 0.99, 1.188}}}) {
    SCOPED_TRACE(c.ms);
    Button b(atlas_, {.id = "play", .title = caption()}, "en");
    EXPECT_THAT(factors(b, int(c.growth.size()), c.ms), Pointwise(DoubleNear(1e-9), c.growth));
    EXPECT_FALSE(b.title()->visible());
    EXPECT_EQ(b.update(frame(c.ms)), 0);  // the factor passes 1.2: it snaps to its size
    EXPECT_DOUBLE_EQ(b.scale(), Config::SCALE);
    EXPECT_TRUE(b.title()->visible());
    EXPECT_EQ(b.state(), Item::State::STATE_OK);
    // Only the frame after the snap reports idle.
    EXPECT_EQ(b.update(frame(c.ms)), 1);
  }
}

TEST_F(ButtonTest, WaitsItsDelayAndTheFrameThatEndsItAlreadyGrows) {
  Button b(atlas_, {.id = "play", .delay = 300}, "en");
  // 300 ms of delay at 50 ms a frame: five frames stay at 0, and the sixth, which uses up the
  // wait, already grows by a full 0.3.
  EXPECT_THAT(factors(b, 6, 50),
              Pointwise(DoubleNear(1e-9), std::vector<double>{0, 0, 0, 0, 0, 0.3}));
}

TEST_F(ButtonTest, ShrinksAwayWhenHiddenAndEndsInvisible) {
  struct Case {
    int ms;
    std::vector<double> shrinking;
  };
  // Shrinking runs at the same rate from 1: 0.7, 0.4 at 50 ms, and steps of 0.198 at 33 ms. The
  // next step would go below zero.
  for (const Case& c : {Case{50, {0.7, 0.4}}, Case{33, {0.802, 0.604, 0.406, 0.208}}}) {
    SCOPED_TRACE(c.ms);
    Button b(atlas_, {.id = "play", .title = caption()}, "en");
    while (b.state() != Item::State::STATE_OK) b.update(frame(c.ms));
    // The pop-in has been run to its end, so the shrink starts from full size.
    b.hide();
    EXPECT_EQ(b.state(), Item::State::STATE_HIDE);
    EXPECT_THAT(factors(b, int(c.shrinking.size()), c.ms),
                Pointwise(DoubleNear(1e-9), c.shrinking));
    EXPECT_FALSE(b.title()->visible());  // gone from the first shrinking frame
    EXPECT_TRUE(b.visible());
    // The frame that would take the factor under zero makes the button invisible and sets
    // STATE_NONE; idle is reported only after that.
    EXPECT_EQ(b.update(frame(c.ms)), 0);
    EXPECT_FALSE(b.visible());
    EXPECT_EQ(b.state(), Item::State::STATE_NONE);
    EXPECT_EQ(b.update(frame(c.ms)), 1);
  }
}

TEST_F(ButtonTest, AnInvisibleButtonIsIdleAndPopsInOnceShown) {
  Button b(atlas_, {.id = "play", .visible = false}, "en");
  // An invisible button is idle at once and does not grow.
  EXPECT_EQ(b.update(frame(50)), 1);
  EXPECT_EQ(b.scale(), 0);
  b.setVisible(true);
  EXPECT_THAT(factors(b, 1, 50), Pointwise(DoubleNear(1e-9), std::vector<double>{0.3}));
}

// Clicks on a button's tile reach the button as their target; its caption, an image or a static
// text over it take none.
TEST_F(ButtonTest, ItsTileMakesItTheTargetAndCaptionsAndImagesLetClicksThrough) {
  auto b = std::make_shared<Button>(
      atlas_, ItemDef{.id = "play", .x = 0.5, .y = 0.5, .title = caption()}, "en");
  auto picture = std::make_shared<Image>(atlas_, ItemDef{.id = "title", .x = 0.5, .y = 0.5});
  run_.app().root()->addChild(b);
  run_.app().root()->addChild(picture);  // on top, covering the button's middle
  while (b->state() != Item::State::STATE_OK) b->update(frame(50));
  b->title()->setText("Play");

  std::vector<const fl::EventDispatcher*> clicked;
  const auto onClick = run_.stage().addEventListener(
      fl::MouseEvent::CLICK, this, [&](fl::Event& e) { clicked.push_back(e.target()); });
  run_.click(500, 250);  // the middle, under the image
  EXPECT_TRUE(run_.backend().handCursor());
  // Right of centre by 0.45 of the scaled 60-wide tile: still on the tile but outside the image.
  run_.click(500 + 0.45 * 60 * Config::SCALE, 250);  // near the tile's edge
  run_.click(500, 250 + 30 * Config::SCALE);         // on the caption, below the tile
  EXPECT_FALSE(run_.backend().handCursor());
  // Both tile clicks target the button, even where the image covers it; the click on the caption
  // falls through to the stage, and the hand cursor is gone there.
  EXPECT_EQ(clicked, (std::vector<const fl::EventDispatcher*>{b.get(), b.get(), &run_.stage()}));
}

}  // namespace
}  // namespace tavrin::menu

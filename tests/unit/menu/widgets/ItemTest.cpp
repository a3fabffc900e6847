/*
 * Tests the base Item on a 1000 x 500 screen: placement by screen fractions, the visible key, and
 * the tile picked by id. The shared fade is tested through Fader, a subclass whose update is just
 * fade. The fade waits out the delay, then moves alpha at 5 per second toward 1 when showing or
 * toward 0 when hiding. Update returns 0 while busy and 1 when idle, and hide restarts the delay.
 */
#include "menu/widgets/Item.h"

#include <gtest/gtest.h>

#include "core/Config.h"
#include "platform/window/Capabilities.h"
#include "support/TestAtlas.h"

namespace tavrin::menu {
namespace {

// A passive item: its frame update is the shared fade.
class Fader : public Item {
 public:
  using Item::Item;
  int update(const core::Param& p) override { return fade(p); }
};

class ItemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed resolution makes fractions exact pixels (0.25 of 1000 is 250), and Config::init
    // recomputes its values from it; TearDown restores 1024 x 600.
    fl::Capabilities::setScreenResolution(1000, 500);
    core::Config::init();
  }
  void TearDown() override { fl::Capabilities::setScreenResolution(1024, 600); }

  // One frame of `ms` milliseconds.
  static const core::Param& frame(int ms) {
    // One static Param is reused, so each call overwrites the frame returned by the previous one.
    static core::Param p;
    p.init(ms, 0, 0);
    return p;
  }
};

TEST_F(ItemTest, IsPlacedByFractionsOfTheScreenAndWaitsItsDelay) {
  Item item(nullptr, {.type = ItemKind::IMAGE, .id = "logo", .x = 0.25, .y = 0.5, .delay = 300});
  EXPECT_EQ(item.id(), "logo");
  EXPECT_DOUBLE_EQ(item.x(), 250);
  EXPECT_DOUBLE_EQ(item.y(), 250);
  EXPECT_EQ(item.state(), Item::State::STATE_SHOW);
  EXPECT_EQ(item.delay(), 300);
  EXPECT_TRUE(item.visible());
  EXPECT_EQ(item.numChildren(), 0);  // no atlas, no picture
}

TEST_F(ItemTest, TheVisibleKeyDecidesOnlyWhenGiven) {
  for (const auto& [visible, shown] :
       {std::pair{std::optional<bool>{}, true}, std::pair{std::optional{true}, true},
        std::pair{std::optional{false}, false}}) {
    // An absent key means visible; only an explicit false hides the item.
    EXPECT_EQ(Item(nullptr, {.id = "a", .visible = visible}).visible(), shown);
  }
}

TEST_F(ItemTest, ShowsTheTileNamedByItsId) {
  testing_support::TempAssets assets;
  auto tm = testing_support::makeAtlas(assets, {{"play", 60, 40}});
  EXPECT_EQ(Item(tm, {.id = "play"}).numChildren(), 1);
  EXPECT_EQ(Item(tm, {.id = "missing"}).numChildren(), 0);
}

TEST_F(ItemTest, APlainItemIsAlwaysIdleAndHideRestartsTheDelay) {
  Item item(nullptr, {.id = "a", .delay = 120});
  // A plain Item has no animation, so update is idle at once, even after hide.
  EXPECT_EQ(item.update(frame(50)), 1);
  item.hide();
  EXPECT_EQ(item.state(), Item::State::STATE_HIDE);
  EXPECT_EQ(item.update(frame(50)), 1);

  Fader fader(nullptr, {.id = "a", .delay = 120});
  while (fader.state() != Item::State::STATE_OK) fader.update(frame(50));  // came in
  fader.hide();
  EXPECT_EQ(fader.update(frame(100)), 0);
  EXPECT_EQ(fader.alpha(), 1);  // 20 ms of the delay left
  fader.update(frame(50));
  // The next frame ends the wait and fades for its whole 50 ms: 1 - 5 × 0.05 = 0.75.
  EXPECT_NEAR(fader.alpha(), 0.75, 1e-9);
}

TEST_F(ItemTest, FadesInAfterItsDelayAtFivePerSecond) {
  Fader item(nullptr, {.id = "a", .delay = 100});
  item.setAlpha(0);
  EXPECT_EQ(item.update(frame(50)), 0);
  EXPECT_EQ(item.update(frame(40)), 0);
  EXPECT_DOUBLE_EQ(item.alpha(), 0);  // still waiting: 10 ms to go
  EXPECT_EQ(item.update(frame(50)), 0);
  EXPECT_DOUBLE_EQ(item.alpha(), 0.25);  // the frame that ends the wait already fades
  for (double expected : {0.5, 0.75}) {
    EXPECT_EQ(item.update(frame(50)), 0);
    EXPECT_NEAR(item.alpha(), expected, 1e-9);
  }
  EXPECT_EQ(item.update(frame(50)), 0);
  // The fourth step lands on 1 and switches to OK, yet this update still reports busy.
  EXPECT_EQ(item.alpha(), 1);
  EXPECT_EQ(item.state(), Item::State::STATE_OK);
  EXPECT_EQ(item.update(frame(50)), 1);
}

TEST_F(ItemTest, AFadeStepPastFullOpacityStopsAtExactlyOne) {
  Fader item(nullptr, {.id = "a"});
  item.setAlpha(0.9);
  item.update(frame(50));
  // 0.9 + 0.25 is clamped to exactly 1.
  EXPECT_EQ(item.alpha(), 1);
  EXPECT_EQ(item.state(), Item::State::STATE_OK);
}

TEST_F(ItemTest, FadesOutAfterItsDelayAndEndsInvisible) {
  Fader item(nullptr, {.id = "a", .delay = 50});
  item.hide();
  // Hide starts the 50 ms delay, and the first 50 ms frame both ends it and fades to 0.75.
  EXPECT_EQ(item.update(frame(50)), 0);
  EXPECT_NEAR(item.alpha(), 0.75, 1e-9);
  for (int i = 0; i < 2; ++i) item.update(frame(50));
  EXPECT_TRUE(item.visible());
  // Reaching 0 makes the item invisible and sets STATE_NONE in a frame that still reports busy.
  EXPECT_EQ(item.update(frame(50)), 0);
  EXPECT_FALSE(item.visible());
  EXPECT_EQ(item.state(), Item::State::STATE_NONE);
  EXPECT_EQ(item.update(frame(50)), 1);
}

TEST_F(ItemTest, AnInvisibleItemIsIdleAndKeepsItsWaitUntilShown) {
  Fader item(nullptr, {.id = "a", .delay = 100, .visible = false});
  // While invisible, the wait does not advance: update is idle and the state stays SHOW.
  EXPECT_EQ(item.update(frame(50)), 1);
  EXPECT_EQ(item.state(), Item::State::STATE_SHOW);
  item.setVisible(true);
  EXPECT_EQ(item.update(frame(50)), 0);
  EXPECT_EQ(item.state(), Item::State::STATE_SHOW);  // the whole delay was still ahead
  item.update(frame(50));
  EXPECT_EQ(item.state(), Item::State::STATE_OK);
  item.setVisible(false);
  item.hide();
  // An item that is invisible and hiding is idle at once and stays in HIDE rather than reaching
  // NONE.
  EXPECT_EQ(item.update(frame(50)), 1);
  EXPECT_EQ(item.state(), Item::State::STATE_HIDE);
}

}  // namespace
}  // namespace tavrin::menu

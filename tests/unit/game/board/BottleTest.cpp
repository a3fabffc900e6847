/*
 * Tests the Bottle gauge display: a fresh Bottle is built for each test over a temporary atlas
 * that holds a 40×100 bottle tile, a vestrel tile and seven 10×10 star tiles, at a 1024×600 screen
 * after Config::init. init places the bottle and sets the stored fill. fill and drainRunsDry
 * change the gauge, and update then eases the shown amount toward it and drives the level-up
 * burst. The burst half uses a subclass that loads the levelup sound and starts one unit short of
 * a level.
 */
#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/SoundMan.h"
#include "game/board/Bottle.h"
#include "platform/window/Capabilities.h"
#include "support/HeadlessRun.h"
#include "support/TestAtlas.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::core::SoundMan;
using tavrin::game::Bottle;
using tavrin::game::BottleGauge;

constexpr auto kClassic = tavrin::game::GameMode::MODE_CLASSIC;
constexpr auto kTime = tavrin::game::GameMode::MODE_TIME;

class BottleTest : public ::testing::Test {
 protected:
  HeadlessRun run_{false};
  TempAssets assets_;
  std::shared_ptr<tavrin::core::TileMan> tm_ = [this] {
    assets_.sound("sounds/levelup.ogg");
    std::vector<TileSpec> tiles = {{"bottle", 40, 100}, {"vestrel", 40, 100}};
    for (int i = 0; i < 7; ++i) tiles.push_back({"star" + std::to_string(i), 10, 10});
    return makeAtlas(assets_, tiles);
  }();
  std::shared_ptr<Bottle> bottle_;

  void SetUp() override {
    fl::Capabilities::setScreenResolution(1024, 600);
    Config::init();
    bottle_ = std::make_shared<Bottle>(tm_);
  }

  // Builds a frame parameter carrying only the elapsed milliseconds.
  static tavrin::core::Param tick(int ms) {
    tavrin::core::Param p;
    p.init(ms, 0, 0);
    return p;
  }
  // The top of the mask, relative to the bottle's centre: the contents show below it.
  double maskTop() const { return bottle_->contents().mask()->y(); }
  // The contents' shown height as a share of the bottle's.
  double shownShare() const { return (50 - maskTop()) / 100; }
};

TEST_F(BottleTest, StartsEmptyWithItsContentsBehindTheGlass) {
  EXPECT_EQ(bottle_->getChildAt(0).get(), &bottle_->contents());
  // Ten children, seven of them the stars; the contents are child 0, so everything added later
  // draws over them.
  EXPECT_EQ(bottle_->numChildren(), 2 + 7 + 1);
  auto mask = bottle_->contents().mask();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->parent(), &bottle_->contents());
  EXPECT_DOUBLE_EQ(mask->x(), -20);
  EXPECT_DOUBLE_EQ(mask->width(), 40);
  EXPECT_DOUBLE_EQ(shownShare(), 0);
  for (const auto& star : bottle_->stars()) EXPECT_FALSE(star->visible());
  const auto& text = bottle_->levelupText();
  EXPECT_FALSE(text.visible());
  EXPECT_EQ(text.text(), "Level up!");
  // −204.8 px, the negative of the x that init gives the bottle, so the text lands on the screen's
  // left edge.
  EXPECT_DOUBLE_EQ(text.x(), -0.2 * 1024);  // centred over the bottle
  EXPECT_FALSE(bottle_->mouseEnabled());
}

TEST_F(BottleTest, InitPlacesTheBottleAndShowsTheStoredFillAtOnce) {
  bottle_->init(10, 1, kClassic, 2500);
  EXPECT_DOUBLE_EQ(bottle_->x(), 0.2 * 1024);
  EXPECT_DOUBLE_EQ(bottle_->y(), 0.48 * 600);
  // Ten of level 1's 25 units fills 0.4 of the 100 px bottle, putting the mask top at y = 10.
  EXPECT_DOUBLE_EQ(shownShare(), 10.0 / 25);

  bottle_->init(0, 1, kTime, 2500);  // a fresh time-mode game starts two thirds full
  EXPECT_EQ(bottle_->shownFill(), 66);
  EXPECT_DOUBLE_EQ(shownShare(), 0.66);
}

TEST_F(BottleTest, ShownAmountRisesAUnitPer90MsAndFallsAUnitPerCall) {
  bottle_->init(0, 1, kClassic, 2500);
  // The gauge takes the two units at once, but the shown amount only catches up through update.
  bottle_->fill(2);
  EXPECT_EQ(bottle_->shownFill(), 0);
  bottle_->update(tick(60));
  EXPECT_EQ(bottle_->shownFill(), 0);
  // 60 + 30 ms makes the first 90 ms, so one unit shows; the next three 30 ms ticks make a second
  // 90 ms.
  bottle_->update(tick(30));
  EXPECT_EQ(bottle_->shownFill(), 1);
  EXPECT_DOUBLE_EQ(shownShare(), 1.0 / 25);
  for (int i = 0; i < 3; ++i) bottle_->update(tick(30));
  EXPECT_EQ(bottle_->shownFill(), 2);

  bottle_->init(5, 1, kTime, 2500);
  // Three 2500 ms drains take the gauge from 5 to 2 without running it dry.
  for (int step = 0; step < 3; ++step) ASSERT_FALSE(bottle_->drainRunsDry(tick(2500)));
  ASSERT_EQ(bottle_->gauge().fillAmount(), 2);
  EXPECT_EQ(bottle_->shownFill(), 5);  // the drain moves nothing itself
  // Falling ignores elapsed time: each update call, even a 0 ms one, lowers the shown amount by
  // one.
  bottle_->update(tick(0));
  EXPECT_EQ(bottle_->shownFill(), 4);
  bottle_->update(tick(0));
  bottle_->update(tick(0));
  EXPECT_EQ(bottle_->shownFill(), 2);
}

TEST_F(BottleTest, ALevelUpAndItsUndoShowTheNewFillAtOnce) {
  bottle_->init(24, 1, kClassic, 2500);
  // The snapshot is taken before the level-up so restore can roll it back.
  const BottleGauge::State before = bottle_->gauge().state();
  EXPECT_FALSE(bottle_->fill(0));
  // 24 + 5 passes level 1's 25, so fill reports a level-up and 4 units carry into level 2, whose
  // capacity here is 50.
  EXPECT_TRUE(bottle_->fill(5));
  EXPECT_EQ(bottle_->shownFill(), 4);
  EXPECT_DOUBLE_EQ(shownShare(), 4.0 / 50);
  bottle_->restore(before);
  EXPECT_EQ(bottle_->shownFill(), 24);
  EXPECT_DOUBLE_EQ(shownShare(), 24.0 / 25);
}

class BottleBurstTest : public BottleTest {
 protected:
  void SetUp() override {
    BottleTest::SetUp();
    // Unloading first keeps the sound a previous test left behind from matching lastSound.
    SoundMan::self().unloadAll();
    SoundMan::self().load("levelup.ogg");
    // One unit short of level 1's 25, so fill(1) levels up.
    bottle_->init(24, 1, kClassic, 2500);
  }
  void TearDown() override { SoundMan::self().unloadAll(); }
  double starAlpha() const { return bottle_->stars()[0]->alpha(); }
};

TEST_F(BottleBurstTest, LevelUpScattersStarsOverTheBottleAndPlaysItsSound) {
  bottle_->fill(1);
  EXPECT_EQ(SoundMan::self().lastSound(), SoundMan::self().sound("levelup"));
  EXPECT_EQ(bottle_->levelupPhase(), 1);
  EXPECT_TRUE(bottle_->levelupText().visible());
  for (const auto& star : bottle_->stars()) {
    EXPECT_TRUE(star->visible());
    // Every star starts inside the bottle's 40×100 box around its centre.
    EXPECT_GE(star->x(), -20);
    EXPECT_LT(star->x(), 20);
    EXPECT_GE(star->y(), -50);
    EXPECT_LT(star->y(), 50);
  }
}

TEST_F(BottleBurstTest, StarsFadeInAndOutAtOnePerSecondAndTurn) {
  bottle_->fill(1);
  int calls = 0;
  while (bottle_->levelupPhase() > 0) bottle_->update(tick(125)), ++calls;
  EXPECT_EQ(calls, 8);
  EXPECT_EQ(starAlpha(), 1);
  EXPECT_EQ(bottle_->levelupText().alpha(), 1);
  EXPECT_EQ(bottle_->levelupPhase(), -1);
  while (bottle_->levelupPhase() != 0) bottle_->update(tick(125)), ++calls;
  EXPECT_EQ(calls, 16);
  EXPECT_FALSE(bottle_->levelupText().visible());
  EXPECT_EQ(bottle_->levelupText().alpha(), 0);
  for (const auto& star : bottle_->stars()) {
    EXPECT_FALSE(star->visible());
    EXPECT_EQ(star->alpha(), 0);
    // Each star's rotation equals the 16 update calls made, all of 125 ms.
    EXPECT_EQ(star->rotation(), 16);
  }
}

TEST_F(BottleBurstTest, BurstRunsToItsEndThroughFramesWithoutTime) {
  bottle_->fill(1);
  // A zero-length frame neither advances nor ends the burst, whether it comes at the start or at
  // the turn.
  bottle_->update(tick(0));  // right at the start
  EXPECT_EQ(bottle_->levelupPhase(), 1);
  EXPECT_TRUE(bottle_->stars()[0]->visible());
  while (bottle_->levelupPhase() > 0) bottle_->update(tick(125));
  bottle_->update(tick(0));  // right at the turn
  EXPECT_EQ(bottle_->levelupPhase(), -1);
  EXPECT_EQ(starAlpha(), 1);
  int calls = 0;
  while (bottle_->levelupPhase() != 0 && calls < 100) bottle_->update(tick(125)), ++calls;
  EXPECT_EQ(calls, 8);
  EXPECT_FALSE(bottle_->stars()[0]->visible());
}

TEST_F(BottleBurstTest, SecondLevelUpWhileFadingOutFadesInFromWhereItWas) {
  bottle_->fill(1);
  while (bottle_->levelupPhase() > 0) bottle_->update(tick(125));
  // 250 ms into the fade-out, alpha has dropped from 1 to 0.75.
  bottle_->update(tick(250));
  ASSERT_EQ(starAlpha(), 0.75);
  // A new level-up mid-fade turns the phase back to 1 without resetting alpha, so 125 ms more adds
  // 0.125 to reach 0.875.
  bottle_->levelup();
  bottle_->update(tick(125));
  EXPECT_EQ(starAlpha(), 0.875);
  EXPECT_EQ(bottle_->levelupPhase(), 1);
}

}  // namespace

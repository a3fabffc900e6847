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

constexpr auto CLASSIC = tavrin::game::GameMode::MODE_CLASSIC;
constexpr auto TIME = tavrin::game::GameMode::MODE_TIME;

class BottleTest : public ::testing::Test {
 protected:
  HeadlessRun run{false};
  TempAssets assets;
  std::shared_ptr<tavrin::core::TileMan> tm = [this] {
    assets.sound("sounds/levelup.ogg");
    std::vector<TileSpec> tiles = {{"bottle", 40, 100}, {"vestrel", 40, 100}};
    for (int i = 0; i < 7; ++i) tiles.push_back({"star" + std::to_string(i), 10, 10});
    return makeAtlas(assets, tiles);
  }();
  std::shared_ptr<Bottle> bottle;

  void SetUp() override {
    fl::Capabilities::setScreenResolution(1024, 600);
    Config::init();
    bottle = std::make_shared<Bottle>(tm);
  }

  static tavrin::core::Param tick(int ms) {
    tavrin::core::Param p;
    p.init(ms, 0, 0);
    return p;
  }
  // The top of the mask, relative to the bottle's centre: the contents show below it.
  double maskTop() const { return bottle->contents().mask()->y(); }
  // The contents' shown height as a share of the bottle's.
  double shownShare() const { return (50 - maskTop()) / 100; }
};

TEST_F(BottleTest, StartsEmptyWithItsContentsBehindTheGlass) {
  EXPECT_EQ(bottle->getChildAt(0).get(), &bottle->contents());
  EXPECT_EQ(bottle->numChildren(), 2 + 7 + 1);
  auto mask = bottle->contents().mask();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->parent(), &bottle->contents());
  EXPECT_DOUBLE_EQ(mask->x(), -20);
  EXPECT_DOUBLE_EQ(mask->width(), 40);
  EXPECT_DOUBLE_EQ(shownShare(), 0);
  for (const auto& star : bottle->stars()) EXPECT_FALSE(star->visible());
  const auto& text = bottle->levelupText();
  EXPECT_FALSE(text.visible());
  EXPECT_EQ(text.text(), "Level up!");
  EXPECT_DOUBLE_EQ(text.x(), -0.2 * 1024);  // centred over the bottle
  EXPECT_FALSE(bottle->mouseEnabled());
}

TEST_F(BottleTest, InitPlacesTheBottleAndShowsTheStoredFillAtOnce) {
  bottle->init(10, 1, CLASSIC, 2500);
  EXPECT_DOUBLE_EQ(bottle->x(), 0.2 * 1024);
  EXPECT_DOUBLE_EQ(bottle->y(), 0.48 * 600);
  EXPECT_DOUBLE_EQ(shownShare(), 10.0 / 25);

  bottle->init(0, 1, TIME, 2500);  // a fresh time-mode game starts two thirds full
  EXPECT_EQ(bottle->shownFill(), 66);
  EXPECT_DOUBLE_EQ(shownShare(), 0.66);
}

TEST_F(BottleTest, ShownAmountRisesAUnitPer90MsAndFallsAUnitPerCall) {
  bottle->init(0, 1, CLASSIC, 2500);
  bottle->fill(2);
  EXPECT_EQ(bottle->shownFill(), 0);
  bottle->update(tick(60));
  EXPECT_EQ(bottle->shownFill(), 0);
  bottle->update(tick(30));
  EXPECT_EQ(bottle->shownFill(), 1);
  EXPECT_DOUBLE_EQ(shownShare(), 1.0 / 25);
  for (int i = 0; i < 3; ++i) bottle->update(tick(30));
  EXPECT_EQ(bottle->shownFill(), 2);

  bottle->init(5, 1, TIME, 2500);
  for (int step = 0; step < 3; ++step) ASSERT_FALSE(bottle->drainRunsDry(tick(2500)));
  ASSERT_EQ(bottle->gauge().fillAmount(), 2);
  EXPECT_EQ(bottle->shownFill(), 5);  // the drain moves nothing itself
  bottle->update(tick(0));
  EXPECT_EQ(bottle->shownFill(), 4);
  bottle->update(tick(0));
  bottle->update(tick(0));
  EXPECT_EQ(bottle->shownFill(), 2);
}

TEST_F(BottleTest, ALevelUpAndItsUndoShowTheNewFillAtOnce) {
  bottle->init(24, 1, CLASSIC, 2500);
  const BottleGauge::State before = bottle->gauge().state();
  EXPECT_FALSE(bottle->fill(0));
  EXPECT_TRUE(bottle->fill(5));
  EXPECT_EQ(bottle->shownFill(), 4);
  EXPECT_DOUBLE_EQ(shownShare(), 4.0 / 50);
  bottle->restore(before);
  EXPECT_EQ(bottle->shownFill(), 24);
  EXPECT_DOUBLE_EQ(shownShare(), 24.0 / 25);
}

class BottleBurstTest : public BottleTest {
 protected:
  void SetUp() override {
    BottleTest::SetUp();
    SoundMan::self().unloadAll();
    SoundMan::self().load("levelup.ogg");
    bottle->init(24, 1, CLASSIC, 2500);
  }
  void TearDown() override { SoundMan::self().unloadAll(); }
  double starAlpha() const { return bottle->stars()[0]->alpha(); }
};

TEST_F(BottleBurstTest, LevelUpScattersStarsOverTheBottleAndPlaysItsSound) {
  bottle->fill(1);
  EXPECT_EQ(SoundMan::self().lastSound(), SoundMan::self().sound("levelup"));
  EXPECT_EQ(bottle->levelupPhase(), 1);
  EXPECT_TRUE(bottle->levelupText().visible());
  for (const auto& star : bottle->stars()) {
    EXPECT_TRUE(star->visible());
    EXPECT_GE(star->x(), -20);
    EXPECT_LT(star->x(), 20);
    EXPECT_GE(star->y(), -50);
    EXPECT_LT(star->y(), 50);
  }
}

TEST_F(BottleBurstTest, StarsFadeInAndOutAtOnePerSecondAndTurn) {
  bottle->fill(1);
  int calls = 0;
  while (bottle->levelupPhase() > 0) bottle->update(tick(125)), ++calls;
  EXPECT_EQ(calls, 8);
  EXPECT_EQ(starAlpha(), 1);
  EXPECT_EQ(bottle->levelupText().alpha(), 1);
  EXPECT_EQ(bottle->levelupPhase(), -1);
  while (bottle->levelupPhase() != 0) bottle->update(tick(125)), ++calls;
  EXPECT_EQ(calls, 16);
  EXPECT_FALSE(bottle->levelupText().visible());
  EXPECT_EQ(bottle->levelupText().alpha(), 0);
  for (const auto& star : bottle->stars()) {
    EXPECT_FALSE(star->visible());
    EXPECT_EQ(star->alpha(), 0);
    EXPECT_EQ(star->rotation(), 16);
  }
}

TEST_F(BottleBurstTest, BurstRunsToItsEndThroughFramesWithoutTime) {
  bottle->fill(1);
  bottle->update(tick(0));  // right at the start
  EXPECT_EQ(bottle->levelupPhase(), 1);
  EXPECT_TRUE(bottle->stars()[0]->visible());
  while (bottle->levelupPhase() > 0) bottle->update(tick(125));
  bottle->update(tick(0));  // right at the turn
  EXPECT_EQ(bottle->levelupPhase(), -1);
  EXPECT_EQ(starAlpha(), 1);
  int calls = 0;
  while (bottle->levelupPhase() != 0 && calls < 100) bottle->update(tick(125)), ++calls;
  EXPECT_EQ(calls, 8);
  EXPECT_FALSE(bottle->stars()[0]->visible());
}

TEST_F(BottleBurstTest, SecondLevelUpWhileFadingOutFadesInFromWhereItWas) {
  bottle->fill(1);
  while (bottle->levelupPhase() > 0) bottle->update(tick(125));
  bottle->update(tick(250));
  ASSERT_EQ(starAlpha(), 0.75);
  bottle->levelup();
  bottle->update(tick(125));
  EXPECT_EQ(starAlpha(), 0.875);
  EXPECT_EQ(bottle->levelupPhase(), 1);
}

}  // namespace

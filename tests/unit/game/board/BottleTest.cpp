#include <gtest/gtest.h>

#include <cmath>

#include "core/SoundMan.h"
#include "game/board/Bottle.h"
#include "core/Config.h"
#include "platform/Capabilities.h"
#include "support/HeadlessRun.h"
#include "support/TestAtlas.h"

namespace {

using namespace testing_support;
using tavrin::core::SoundMan;
using tavrin::game::Bottle;
using tavrin::core::Config;

constexpr int CLASSIC = 1, ACTION = 2, TIME = 3;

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
  double maskTop() const { return bottle->_vestrel->mask()->y(); }
  // The contents' shown height as a share of the bottle's.
  double shownShare() const { return (50 - maskTop()) / 100; }
};

TEST_F(BottleTest, StartsEmptyWithItsContentsBehindTheGlass) {
  EXPECT_EQ(bottle->getChildAt(0), bottle->_vestrel);
  EXPECT_EQ(bottle->numChildren(), 2 + 7 + 1);
  auto mask = bottle->_vestrel->mask();
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->parent(), bottle->_vestrel.get());
  EXPECT_DOUBLE_EQ(mask->x(), -20);
  EXPECT_DOUBLE_EQ(mask->width(), 40);
  EXPECT_DOUBLE_EQ(shownShare(), 0);
  for (const auto& star : bottle->_stars) EXPECT_FALSE(star->visible());
  const auto& text = *bottle->_levelupTxt;
  EXPECT_FALSE(text.visible());
  EXPECT_EQ(text.text(), "Level up!");
  EXPECT_DOUBLE_EQ(text.x(), -0.2 * 1024);  // centred over the bottle
  EXPECT_FALSE(bottle->mouseEnabled());
  EXPECT_EQ(bottle->_top, 25);
  EXPECT_EQ(bottle->_counter, 4000);
}

TEST_F(BottleTest, InitPlacesTheBottleAndShowsTheStoredFillAtOnce) {
  bottle->init(10, 1, CLASSIC, 2500);
  EXPECT_DOUBLE_EQ(bottle->x(), 0.2 * 1024);
  EXPECT_DOUBLE_EQ(bottle->y(), 0.48 * 600);
  EXPECT_DOUBLE_EQ(shownShare(), 10.0 / 25);

  bottle->init(0, 1, TIME, 2500);  // a fresh time-mode game starts two thirds full
  EXPECT_EQ(bottle->_fill, 66);
  EXPECT_EQ(bottle->_top, 100);
  EXPECT_DOUBLE_EQ(shownShare(), 0.66);
  bottle->init(0, 1, ACTION, 2500);
  EXPECT_EQ(bottle->_fill, 0);
}

TEST_F(BottleTest, ShownAmountRisesAUnitPer90MsAndFallsAUnitPerCall) {
  bottle->init(0, 1, CLASSIC, 2500);
  bottle->fill(2);
  EXPECT_EQ(bottle->_fillCur, 0);
  bottle->update(tick(60));
  EXPECT_EQ(bottle->_fillCur, 0);
  bottle->update(tick(30));
  EXPECT_EQ(bottle->_fillCur, 1);
  EXPECT_DOUBLE_EQ(shownShare(), 1.0 / 25);
  for (int i = 0; i < 3; ++i) bottle->update(tick(30));
  EXPECT_EQ(bottle->_fillCur, 2);

  bottle->init(5, 1, TIME, 2500);
  bottle->_fill = 2;  // as after drain steps
  bottle->update(tick(0));
  EXPECT_EQ(bottle->_fillCur, 4);
  bottle->update(tick(0));
  bottle->update(tick(0));
  EXPECT_EQ(bottle->_fillCur, 2);
}

TEST_F(BottleTest, FullBottleRaisesTheLevelAndCarriesTheExcess) {
  struct Case {
    int mode, fill, add, result, fillAfter, topAfter, fillUndone, levelUndone;
  } cases[] = {
      {CLASSIC, 24, 5, -2, 4, 50, 24, 1}, {ACTION, 24, 5, -2, 4, 50, 24, 1},
      {CLASSIC, 20, 5, -2, 0, 50, 20, 1},  // exactly full counts
      {CLASSIC, 19, 5, 1, 24, 25, 19, 1},  // one short does not
      {TIME, 98, 5, -2, 53, 100, 48, 2},   // the time mode keeps half and the raised level
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.fill << " + " << c.add);
    bottle->init(c.fill, 1, c.mode, 2500);
    EXPECT_EQ(bottle->fill(c.add), c.result);
    EXPECT_EQ(bottle->_fill, c.fillAfter);
    EXPECT_EQ(bottle->_top, c.topAfter);
    const int shown = c.result < 0 ? c.fillAfter : c.fill;  // only a level-up shows at once
    EXPECT_EQ(bottle->_fillCur, shown);
    EXPECT_DOUBLE_EQ(shownShare(), double(shown) / c.topAfter);
    EXPECT_EQ(bottle->undo(), c.levelUndone);
    EXPECT_EQ(bottle->_fill, c.fillUndone);
    EXPECT_EQ(bottle->_top, c.mode == TIME ? 100 : 25 * c.levelUndone);
    EXPECT_EQ(bottle->undo(), c.levelUndone);  // nothing more to take back
    EXPECT_EQ(bottle->_fill, c.fillUndone);
  }
}

TEST_F(BottleTest, ActionModeWaveIntervalFollowsTheLevel) {
  const std::pair<int, int> intervals[] = {{1, 4000},  {2, 3800},  {11, 2000},
                                           {12, 1900}, {21, 1000}, {25, 1000}};
  for (auto [level, ms] : intervals) {
    bottle->init(0, level, ACTION, 2500);
    EXPECT_EQ(bottle->_counter, ms) << "level " << level;
  }
  bottle->init(24, 1, ACTION, 2500);
  bottle->fill(1);
  EXPECT_EQ(bottle->_counter, 3800);
  bottle->undo();
  EXPECT_EQ(bottle->_counter, 4000);
}

TEST_F(BottleTest, TimeModeDrainsAtAnIntervalThatFillsShorten) {
  bottle->init(0, 1, TIME, 302);
  bottle->fill(5);
  EXPECT_EQ(bottle->_timerTop, 297);
  bottle->fill(5);
  EXPECT_EQ(bottle->_timerTop, 297);
  bottle->_fill = 99;
  bottle->fill(5);  // a level-up leaves it alone
  EXPECT_EQ(bottle->_timerTop, 297);

  auto drained = std::make_shared<Bottle>(tm);
  drained->init(2, 2, TIME, 1000);
  EXPECT_TRUE(drained->empty(tick(2000)));  // the first step waits for the new bottle's 2500 ms
  EXPECT_TRUE(drained->empty(tick(500)));
  EXPECT_EQ(drained->_fill, 1);
  EXPECT_EQ(drained->_timer, 1000);
  EXPECT_TRUE(drained->empty(tick(999)));
  EXPECT_FALSE(drained->empty(tick(1)));
  EXPECT_EQ(drained->_fill, 0);
}

TEST_F(BottleTest, LevelNeverFallsBelowOneNorCapacityToZero) {
  bottle->init(0, 0, CLASSIC, 2500);  // a record without a level
  EXPECT_EQ(bottle->_level, 1);
  EXPECT_EQ(bottle->_top, 25);

  // A fill made in the bottle's previous game is not taken back in the next one.
  bottle->init(20, 1, ACTION, 2500);
  bottle->fill(3);
  bottle->init(0, 1, ACTION, 2500);
  EXPECT_EQ(bottle->undo(), 1);
  EXPECT_EQ(bottle->_fill, 0);

  // The time mode drains below the undone fill: the bottle stops at empty, the level stays.
  for (int level : {1, 2}) {
    bottle->init(10, level, TIME, 2500);
    bottle->fill(4);
    bottle->_fill = 2;
    EXPECT_EQ(bottle->undo(), level);
    EXPECT_EQ(bottle->_fill, 0);
    EXPECT_EQ(bottle->_top, 100);
    EXPECT_TRUE(std::isfinite(maskTop()));
  }
}

class BottleBurstTest : public BottleTest {
 protected:
  void SetUp() override {
    BottleTest::SetUp();
    SoundMan::self()._soundOnOff = 1;
    SoundMan::self().load("levelup.ogg");
    bottle->init(24, 1, CLASSIC, 2500);
  }
  void TearDown() override { SoundMan::self()._sounds.clear(); }
  double starAlpha() const { return bottle->_stars[0]->alpha(); }
};

TEST_F(BottleBurstTest, LevelUpScattersStarsOverTheBottleAndPlaysItsSound) {
  SoundMan::self()._sound = nullptr;
  bottle->fill(1);
  EXPECT_EQ(SoundMan::self()._sound, SoundMan::self()._sounds["levelup"]);
  EXPECT_EQ(bottle->_levelup, 1);
  EXPECT_TRUE(bottle->_levelupTxt->visible());
  for (const auto& star : bottle->_stars) {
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
  while (bottle->_levelup > 0) bottle->update(tick(125)), ++calls;
  EXPECT_EQ(calls, 8);
  EXPECT_EQ(starAlpha(), 1);
  EXPECT_EQ(bottle->_levelupTxt->alpha(), 1);
  EXPECT_EQ(bottle->_levelup, -1);
  while (bottle->_levelup != 0) bottle->update(tick(125)), ++calls;
  EXPECT_EQ(calls, 16);
  EXPECT_FALSE(bottle->_levelupTxt->visible());
  EXPECT_EQ(bottle->_levelupTxt->alpha(), 0);
  for (const auto& star : bottle->_stars) {
    EXPECT_FALSE(star->visible());
    EXPECT_EQ(star->alpha(), 0);
    EXPECT_EQ(star->rotation(), 16);
  }
}

TEST_F(BottleBurstTest, BurstRunsToItsEndThroughFramesWithoutTime) {
  bottle->fill(1);
  bottle->update(tick(0));  // right at the start
  EXPECT_EQ(bottle->_levelup, 1);
  EXPECT_TRUE(bottle->_stars[0]->visible());
  while (bottle->_levelup > 0) bottle->update(tick(125));
  bottle->update(tick(0));  // right at the turn
  EXPECT_EQ(bottle->_levelup, -1);
  EXPECT_EQ(starAlpha(), 1);
  int calls = 0;
  while (bottle->_levelup != 0 && calls < 100) bottle->update(tick(125)), ++calls;
  EXPECT_EQ(calls, 8);
  EXPECT_FALSE(bottle->_stars[0]->visible());
}

TEST_F(BottleBurstTest, SecondLevelUpWhileFadingOutFadesInFromWhereItWas) {
  bottle->fill(1);
  while (bottle->_levelup > 0) bottle->update(tick(125));
  bottle->update(tick(250));
  ASSERT_EQ(starAlpha(), 0.75);
  bottle->levelup();
  bottle->update(tick(125));
  EXPECT_EQ(starAlpha(), 0.875);
  EXPECT_EQ(bottle->_levelup, 1);
}

}  // namespace

#include "game/rules/BottleGauge.h"

#include <gtest/gtest.h>

#include <utility>

namespace tavrin::game {
namespace {

constexpr GameMode CLASSIC = GameMode::MODE_CLASSIC;
constexpr GameMode ACTION = GameMode::MODE_ACTION;
constexpr GameMode TIME = GameMode::MODE_TIME;

TEST(BottleGaugeTest, InitTakesTheStoredGameAndAFreshTimeGameStartsTwoThirdsFull) {
  BottleGauge gauge;
  gauge.init(10, 1, CLASSIC, 2500);
  EXPECT_EQ(gauge.fillAmount(), 10);
  EXPECT_EQ(gauge.capacity(), 25);

  gauge.init(0, 1, TIME, 2500);
  EXPECT_EQ(gauge.fillAmount(), 66);
  EXPECT_EQ(gauge.capacity(), 100);
  gauge.init(0, 2, TIME, 2500);  // not a fresh game
  EXPECT_EQ(gauge.fillAmount(), 0);
  gauge.init(0, 1, ACTION, 2500);
  EXPECT_EQ(gauge.fillAmount(), 0);
}

TEST(BottleGaugeTest, AFullGaugeRaisesTheLevelAndCarriesTheExcessAndRestoreTakesItBack) {
  struct Case {
    GameMode mode;
    int fill, add;
    bool levelUp;
    int fillAfter, levelAfter, topAfter;
  } cases[] = {
      {CLASSIC, 24, 5, true, 4, 2, 50},   {ACTION, 24, 5, true, 4, 2, 50},
      {CLASSIC, 20, 5, true, 0, 2, 50},    // exactly full counts
      {CLASSIC, 19, 5, false, 24, 1, 25},  // one short does not
      {TIME, 98, 5, true, 53, 2, 100},     // the time mode keeps half
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << toNumber(c.mode) << ", " << c.fill << " + " << c.add);
    BottleGauge gauge;
    gauge.init(c.fill, 1, c.mode, 2500);
    const BottleGauge::State before = gauge.state();
    EXPECT_EQ(gauge.fill(c.add), c.levelUp);
    EXPECT_EQ(gauge.fillAmount(), c.fillAfter);
    EXPECT_EQ(gauge.level(), c.levelAfter);
    EXPECT_EQ(gauge.capacity(), c.topAfter);
    gauge.restore(before);
    EXPECT_EQ(gauge.state(), before);
    EXPECT_EQ(gauge.fillAmount(), c.fill);
    EXPECT_EQ(gauge.level(), 1);
  }
}

TEST(BottleGaugeTest, RestoreBringsBackEverythingButTheRunningDrainTimerAndTheUnitsDrainedSince) {
  BottleGauge gauge;
  gauge.init(20, 3, ACTION, 2500);
  const BottleGauge::State before = gauge.state();
  gauge.fill(60);  // two levels up: capacity and wave interval change
  ASSERT_EQ(gauge.level(), 4);
  gauge.restore(before);
  EXPECT_EQ(gauge.waveInterval(), 3600);
  EXPECT_EQ(gauge.capacity(), 75);

  BottleGauge timed;
  timed.init(50, 2, TIME, 1000);
  const BottleGauge::State noted = timed.state();
  timed.fill(10);  // shortens the drain interval to 990
  timed.drainRunsDry(2500);
  timed.drainRunsDry(990);
  timed.drainRunsDry(400);
  ASSERT_EQ(timed.fillAmount(), 58);
  EXPECT_FALSE(timed.restore(noted));
  EXPECT_EQ(timed.fillAmount(), 48);  // what drained since stays drained
  EXPECT_EQ(timed.drainInterval(), 1000);
  EXPECT_EQ(timed.drainTimer(), 590);  // the next step stays where the clock put it

  // A gauge that the drain would have emptied without the fill since.
  timed.init(3, 2, TIME, 100);
  const BottleGauge::State low = timed.state();
  timed.fill(5);
  while (timed.fillAmount() > 4) timed.drainRunsDry(100);
  EXPECT_TRUE(timed.restore(low));  // four units drained since: it ran dry
  EXPECT_EQ(timed.fillAmount(), 0);
}

TEST(BottleGaugeTest, ActionModeWaitsLessBetweenWavesAtHigherLevels) {
  const std::pair<int, int> table[] = {{1, 4000},  {2, 3800},  {10, 2200}, {11, 2000}, {12, 1900},
                                       {20, 1100}, {21, 1000}, {25, 1000}, {0, 0},     {-1, 0}};
  for (const auto& [level, ms] : table) {
    EXPECT_EQ(BottleGauge::waveIntervalFor(level), ms) << level;
    if (level < 1) continue;
    BottleGauge gauge;
    gauge.init(0, level, ACTION, 2500);
    EXPECT_EQ(gauge.waveInterval(), ms) << level;
  }
  BottleGauge gauge;
  gauge.init(24, 1, ACTION, 2500);
  gauge.fill(1);
  EXPECT_EQ(gauge.waveInterval(), 3800);
}

TEST(BottleGaugeTest, TimeModeDrainsAtAnIntervalThatFillsShorten) {
  BottleGauge gauge;
  gauge.init(0, 1, TIME, 302);
  gauge.fill(5);
  EXPECT_EQ(gauge.drainInterval(), 297);
  gauge.fill(5);
  EXPECT_EQ(gauge.drainInterval(), 297);
  gauge.init(99, 1, TIME, 302);
  gauge.fill(5);  // a level-up leaves it alone
  EXPECT_EQ(gauge.drainInterval(), 302);

  BottleGauge drained;
  drained.init(2, 2, TIME, 1000);
  EXPECT_FALSE(drained.drainRunsDry(2000));  // the first step comes after 2500 ms
  EXPECT_FALSE(drained.drainRunsDry(500));
  EXPECT_EQ(drained.fillAmount(), 1);
  EXPECT_EQ(drained.drainTimer(), 1000);
  EXPECT_FALSE(drained.drainRunsDry(999));
  EXPECT_TRUE(drained.drainRunsDry(1));
  EXPECT_EQ(drained.fillAmount(), 0);
  // A gauge that ran dry gives the next game, new or stored, its 2500 ms too.
  for (const int interval : {2500, 1000}) {
    drained.init(interval == 2500 ? 0 : 5, 1, TIME, interval);
    const int fill = drained.fillAmount();
    EXPECT_FALSE(drained.drainRunsDry(33));
    EXPECT_EQ(drained.fillAmount(), fill);
    EXPECT_EQ(drained.drainTimer(), 2467);
    while (!drained.drainRunsDry(interval)) {
    }
  }
}

TEST(BottleGaugeTest, LevelNeverFallsBelowOneNorCapacityToZero) {
  BottleGauge gauge;
  gauge.init(0, 0, CLASSIC, 2500);  // a record without a level
  EXPECT_EQ(gauge.level(), 1);
  EXPECT_EQ(gauge.capacity(), 25);
}

}  // namespace
}  // namespace tavrin::game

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

TEST(BottleGaugeTest, AFullGaugeRaisesTheLevelAndCarriesTheExcessAndUndoTakesItBack) {
  struct Case {
    GameMode mode;
    int fill, add;
    bool levelUp;
    int fillAfter, levelAfter, topAfter, fillUndone, levelUndone;
  } cases[] = {
      {CLASSIC, 24, 5, true, 4, 2, 50, 24, 1},   {ACTION, 24, 5, true, 4, 2, 50, 24, 1},
      {CLASSIC, 20, 5, true, 0, 2, 50, 20, 1},    // exactly full counts
      {CLASSIC, 19, 5, false, 24, 1, 25, 19, 1},  // one short does not
      {TIME, 98, 5, true, 53, 2, 100, 48, 2},     // the time mode keeps half and the raised level
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << toNumber(c.mode) << ", " << c.fill << " + " << c.add);
    BottleGauge gauge;
    gauge.init(c.fill, 1, c.mode, 2500);
    EXPECT_EQ(gauge.fill(c.add), c.levelUp);
    EXPECT_EQ(gauge.fillAmount(), c.fillAfter);
    EXPECT_EQ(gauge.level(), c.levelAfter);
    EXPECT_EQ(gauge.capacity(), c.topAfter);
    EXPECT_EQ(gauge.lastFill(), c.add);
    gauge.undo();
    EXPECT_EQ(gauge.level(), c.levelUndone);
    EXPECT_EQ(gauge.fillAmount(), c.fillUndone);
    EXPECT_EQ(gauge.capacity(), c.mode == TIME ? 100 : 25 * c.levelUndone);
    gauge.undo();  // nothing more to take back
    EXPECT_EQ(gauge.level(), c.levelUndone);
    EXPECT_EQ(gauge.fillAmount(), c.fillUndone);
  }
}

TEST(BottleGaugeTest, ForgettingTheLastFillLeavesNothingToUndo) {
  BottleGauge gauge;
  gauge.init(3, 1, CLASSIC, 2500);
  gauge.fill(4);
  gauge.forgetLastFill();
  gauge.undo();
  EXPECT_EQ(gauge.fillAmount(), 7);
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
  gauge.undo();
  EXPECT_EQ(gauge.waveInterval(), 4000);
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
  EXPECT_FALSE(drained.drainRunsDry(2000));  // the first step waits for a new gauge's 2500 ms
  EXPECT_FALSE(drained.drainRunsDry(500));
  EXPECT_EQ(drained.fillAmount(), 1);
  EXPECT_EQ(drained.drainTimer(), 1000);
  EXPECT_FALSE(drained.drainRunsDry(999));
  EXPECT_TRUE(drained.drainRunsDry(1));
  EXPECT_EQ(drained.fillAmount(), 0);
  // The timer is not rewound by a run dry nor by the next game: its first step comes at once.
  drained.init(5, 2, TIME, 1000);
  EXPECT_FALSE(drained.drainRunsDry(0));
  EXPECT_EQ(drained.fillAmount(), 4);
}

TEST(BottleGaugeTest, LevelNeverFallsBelowOneNorCapacityToZero) {
  BottleGauge gauge;
  gauge.init(0, 0, CLASSIC, 2500);  // a record without a level
  EXPECT_EQ(gauge.level(), 1);
  EXPECT_EQ(gauge.capacity(), 25);

  // A fill made in the gauge's previous game is not taken back in the next one.
  gauge.init(20, 1, ACTION, 2500);
  gauge.fill(3);
  gauge.init(0, 1, ACTION, 2500);
  gauge.undo();
  EXPECT_EQ(gauge.level(), 1);
  EXPECT_EQ(gauge.fillAmount(), 0);

  // The time mode drains below the undone fill: the gauge stops at empty, the level stays.
  for (int level : {1, 2}) {
    BottleGauge timed;
    timed.init(10, level, TIME, 2500);
    timed.fill(4);
    for (int step = 0; step < 12; ++step) timed.drainRunsDry(2500);
    ASSERT_EQ(timed.fillAmount(), 2);
    timed.undo();
    EXPECT_EQ(timed.level(), level);
    EXPECT_EQ(timed.fillAmount(), 0);
    EXPECT_EQ(timed.capacity(), 100);
  }
}

}  // namespace
}  // namespace tavrin::game

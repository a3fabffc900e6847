/*
 * Tests TimerQueue, where add(time, callback) returns an entry that can be cancelled and
 * fireDue(now) runs the entries due by then, as well as Timer::delay driven by frames of a
 * headless run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/window/Timer.h"
#include "support/HeadlessRun.h"

namespace {

TEST(TimerQueue, FiresDueEntriesOldestFirstAndSkipsCancelledOnes) {
  fl::TimerQueue queue;
  std::vector<int> fired;
  queue.add(30, [&] { fired.push_back(30); });
  queue.add(10, [&] { fired.push_back(10); });
  auto cancelled = queue.add(20, [&] { fired.push_back(20); });
  cancelled->cancelled = true;
  // At 25 only the entry for 10 runs: 20 is cancelled and 30 is not yet due; at 30 that one runs
  // and the cancelled entry is gone too.
  queue.fireDue(25);
  EXPECT_EQ(fired, std::vector<int>{10});
  queue.fireDue(30);
  EXPECT_EQ(fired, (std::vector<int>{10, 30}));
  EXPECT_TRUE(queue.empty());
}

TEST(TimerQueue, AnEntryAddedWhileFiringWaitsForTheNextRound) {
  fl::TimerQueue queue;
  int inner = 0;
  // The inner entry is due at once but is not run in the round that added it.
  queue.add(0, [&] { queue.add(0, [&] { ++inner; }); });
  queue.fireDue(0);
  EXPECT_EQ(inner, 0);
  queue.fireDue(0);
  EXPECT_EQ(inner, 1);
}

TEST(Timer, OneShotDelayFiresBetweenFramesOnce) {
  testing_support::HeadlessRun run(false);
  int calls = 0;
  fl::Timer::delay([&] { ++calls; }, 100);
  // Three frames of 33 make 99, short of the 100 delay; a fourth reaches 132 and fires it, and no
  // later frame fires it again.
  run.frames(3, 33);
  EXPECT_EQ(calls, 0);
  run.frames(1, 33);
  EXPECT_EQ(calls, 1);
  run.frames(10, 33);
  EXPECT_EQ(calls, 1);
}

}  // namespace

#include "game/rules/LineScore.h"

#include <gtest/gtest.h>

namespace tavrin::game {
namespace {

struct ScoreCase {
  int hard;
  int level;
  int count;
  int points;
  int multiScore;
};

class LineScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(LineScoreTest, ScoresARemoval) {
  const ScoreCase& c = GetParam();
  EXPECT_EQ(LineScore::points(c.hard, c.level, c.count), c.points);
  EXPECT_EQ(LineScore::multiScore(c.count, c.hard), c.multiScore);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, LineScoreTest,
    ::testing::Values(ScoreCase{4, 1, 4, 40, 1},     // a line of 4
                      ScoreCase{4, 1, 5, 100, 2},    // of 5
                      ScoreCase{4, 1, 6, 180, 3},    // of 6
                      ScoreCase{4, 1, 7, 280, 4},    // two lines of 4 crossing in one ball
                      ScoreCase{5, 1, 5, 150, 1},    // the five-ball game pays three times
                      ScoreCase{5, 1, 6, 360, 2},    //
                      ScoreCase{5, 1, 9, 1350, 5},   // two crossing lines of 5, or a full row
                      ScoreCase{6, 1, 6, 60, 1},     // difficulty 6 pays like 4
                      ScoreCase{4, 3, 5, 300, 2},    // the level multiplies
                      ScoreCase{5, 2, 5, 300, 1}));  //

TEST(LineScoreFactorTest, OnlyTheFiveBallGameTriplesTheScore) {
  EXPECT_EQ(LineScore::hardMult(4), 10);
  EXPECT_EQ(LineScore::hardMult(5), 30);
  EXPECT_EQ(LineScore::hardMult(6), 10);
}

}  // namespace
}  // namespace tavrin::game

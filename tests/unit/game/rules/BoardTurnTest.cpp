/*
 * Checks which side holds the turn, player or game, after a ball lands, a wave joins or a move is
 * undone, in the classic, time and action modes. Each test builds a BoardTurn from a mode and a
 * flag, feeds it events, then reads turn().
 */
#include "game/rules/BoardTurn.h"

#include <gtest/gtest.h>

namespace tavrin::game {
namespace {

struct TurnCase {
  GameMode mode;
  bool removedLines;
  bool ballsLeft;
  BoardTurn::Turn turn;
};

class BoardTurnLandingTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(BoardTurnLandingTest, TheWavesMoveWhenThePlayerCannot) {
  const TurnCase& c = GetParam();
  BoardTurn turn(c.mode, true);
  turn.landed(c.removedLines, c.ballsLeft);
  EXPECT_EQ(turn.turn(), c.turn);
}

// In these cases, classic hands the turn back only after a line that leaves balls, time gives it
// to the game after either listed landing, and action keeps it with the player even without a
// line.
INSTANTIATE_TEST_SUITE_P(
    Landings, BoardTurnLandingTest,
    ::testing::Values(TurnCase{GameMode::MODE_CLASSIC, false, true, BoardTurn::TURN_GAME},
                      TurnCase{GameMode::MODE_CLASSIC, true, true, BoardTurn::TURN_PLAYER},
                      // The line took the last ball on the board: nothing to move.
                      TurnCase{GameMode::MODE_CLASSIC, true, false, BoardTurn::TURN_GAME},
                      TurnCase{GameMode::MODE_TIME, false, true, BoardTurn::TURN_GAME},
                      TurnCase{GameMode::MODE_TIME, true, false, BoardTurn::TURN_GAME},
                      TurnCase{GameMode::MODE_ACTION, false, true, BoardTurn::TURN_PLAYER}));

TEST(BoardTurnTest, AJoinedWaveGivesThePlayerTheTurnIfABallIsLeftToMove) {
  BoardTurn turn(GameMode::MODE_CLASSIC, false);
  turn.waveJoined(false);
  EXPECT_EQ(turn.turn(), BoardTurn::TURN_GAME);
  turn.waveJoined(true);
  EXPECT_EQ(turn.turn(), BoardTurn::TURN_PLAYER);
}

TEST(BoardTurnTest, AnUndoGivesThePlayerTheTurn) {
  BoardTurn turn(GameMode::MODE_TIME, true);
  turn.landed(false, true);
  turn.undone();
  EXPECT_EQ(turn.turn(), BoardTurn::TURN_PLAYER);
}

}  // namespace
}  // namespace tavrin::game

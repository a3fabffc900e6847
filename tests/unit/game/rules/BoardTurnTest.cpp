#include "game/rules/BoardTurn.h"

#include <gtest/gtest.h>

namespace tavrin::game {
namespace {

struct ClickCase {
  GameMode mode;
  bool playerFirst;
  bool boardStands;
  bool ballWalks;
  bool accepted;
};

class BoardTurnClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(BoardTurnClickTest, AcceptsAClickOnlyWhenAMoveMayStart) {
  const ClickCase& c = GetParam();
  const BoardTurn turn(c.mode, c.playerFirst);
  EXPECT_EQ(turn.acceptsClick(c.boardStands, c.ballWalks), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BoardTurnClickTest,
    ::testing::Values(
        ClickCase{GameMode::MODE_CLASSIC, true, true, false, true},
        ClickCase{GameMode::MODE_TIME, true, true, false, true},
        ClickCase{GameMode::MODE_ACTION, true, true, false, true},
        // While a wave grows, the turn-based modes wait; the action mode does not.
        ClickCase{GameMode::MODE_CLASSIC, false, true, false, false},
        ClickCase{GameMode::MODE_TIME, false, true, false, false},
        ClickCase{GameMode::MODE_ACTION, false, true, false, true},
        // While the board fades (an undo, a pause) or a ball walks, no mode takes clicks.
        ClickCase{GameMode::MODE_CLASSIC, true, false, false, false},
        ClickCase{GameMode::MODE_ACTION, true, false, false, false},
        ClickCase{GameMode::MODE_CLASSIC, true, true, true, false},
        ClickCase{GameMode::MODE_ACTION, true, true, true, false}));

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

#pragma once

namespace tavrin::game {

// The three ways a game is played. The numbers are those of stored games and leaderboard ids.
enum class GameMode {
  MODE_CLASSIC = 1,  // turn by turn
  MODE_ACTION = 2,   // waves come on a timer that shortens as the level rises
  MODE_TIME = 3,     // turn by turn while the bottle drains
};

// A stored mode number as a mode; a number outside the three is kept, and plays as no mode.
constexpr GameMode toGameMode(int number) { return static_cast<GameMode>(number); }
constexpr int toNumber(GameMode mode) { return static_cast<int>(mode); }

// The modes in which the player and the waves take turns.
constexpr bool isTurnBased(GameMode mode) {
  return mode == GameMode::MODE_CLASSIC || mode == GameMode::MODE_TIME;
}

}  // namespace tavrin::game

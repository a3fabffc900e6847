#pragma once

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/rules/BallsSnapshot.h"
#include "game/store/DroppedValues.h"

namespace tavrin::game {

// Names a stored game and its leaderboard: mode, "_", theme, "_", difficulty, as in 1_purple_5.
using PlayKey = std::string;

// One stored game of a combination of mode, theme and difficulty.
struct Play {
  static constexpr int CELLS = 81;
  static constexpr int TIMER_TOP_START = 2500;
  // Far beyond any real game; they keep the board's and the bottle's arithmetic on stored
  // numbers (a capacity of 25 per level, say) well inside int.
  static constexpr int MAX_LEVEL = 9'999;
  static constexpr int MAX_COUNT = 999'999'999;

  // By cell index (column * 9 + row): the colour 1..7 of a ball on the board, minus the colour
  // of a small ball of the next wave, 0 for an empty cell.
  using Balls = BallsSnapshot::Balls;

  int mode = 1;  // 1 classic, 2 action, 3 time
  std::string theme;
  int hard = 4;  // the minimum line length: 4, 5 or 6
  int score = 0;
  int level = 1;
  int bestScore = 0;               // of this combination; never below score
  int bottle = 0;                  // fill of the level gauge
  int timerTop = TIMER_TOP_START;  // milliseconds between two drain steps of the time mode
  std::optional<Balls> balls;      // none in a new game: the board deals a first wave

  static Play newGame(int mode, std::string theme, int hard);

  static PlayKey key(int mode, const std::string& theme, int hard);
  PlayKey key() const { return key(mode, theme, hard); }
  // Whether key names a combination this program can play.
  static bool isKey(const PlayKey& key);

  nlohmann::json toJson() const;
  // A record read back from storage, named label in the notes of what was dropped. Nothing when
  // it cannot be a game of this program (bad mode, theme, difficulty or balls, a game that play
  // cannot reach); a bad counter takes its new-game value.
  static std::optional<Play> fromJson(const nlohmann::json& record, const std::string& label,
                                      DroppedValues& dropped);

  bool operator==(const Play&) const = default;
};

}  // namespace tavrin::game

#include "game/store/PlayCheck.h"

#include "game/rules/BoardLayouts.h"
#include "game/rules/BottleGauge.h"
#include "game/rules/WavePlanner.h"

namespace tavrin::game {

std::optional<std::string> PlayCheck::problem(const Play& play) {
  // A full bottle raises the level at once, so a stored fill is always below the capacity.
  if (play.bottle >= BottleGauge::capacityOf(toGameMode(play.mode), play.level)) {
    return "a bottle fill beyond its level";
  }
  if (!play.balls) return std::nullopt;
  const CellSet cells = BoardLayouts::cells(play.theme);
  int boardBalls = 0;
  int smallBalls = 0;
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    const int ball = (*play.balls)[index];
    if (ball == 0) continue;
    if (!cells.test(static_cast<std::size_t>(index))) return "a ball off the board";
    ++(ball > 0 ? boardBalls : smallBalls);
  }
  // The game ends when a joining wave leaves no cell without a board ball.
  if (boardBalls >= static_cast<int>(cells.count())) return "a full board";
  if (smallBalls > WavePlanner::MOST_PER_WAVE) return "a wave larger than any";
  return std::nullopt;
}

}  // namespace tavrin::game

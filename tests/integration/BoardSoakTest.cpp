#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Tools.h"
#include "game/board/Board.h"
#include "game/rules/PathFinder.h"
#include "game/store/SaveData.h"
#include "platform/window/Assets.h"
#include "support/BoardKit.h"

// Seeded random players play whole games through real mouse clicks on every theme's board, in
// every mode and difficulty, and the board's pictures must agree with its rules after every
// frame. VESTREL_SOAK_GAMES sets how many games: nine by default, which play every mode,
// difficulty and board; 63 play every combination of the three; more go round again with other
// seeds.

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::game::Board;
using tavrin::game::CellGrid;
using tavrin::game::Play;
using tavrin::game::SaveData;
using tavrin::game::themes::Theme;

struct Combination {
  std::string theme;
  int mode;
  int hard;
};

// Game i plays mode and difficulty i % 9 on a theme that also moves on, so that the first nine
// games cover every mode, difficulty and theme, and 63 games every combination of the three.
Combination combination(int i) {
  const int pair = i % 9;
  const int theme = (3 * (i / 9) + pair) % 7;
  return {std::string(SaveData::THEMES[theme]), pair / 3 + 1, pair % 3 + 4};
}

int soakGames(int byDefault) {
  const char* games = std::getenv("VESTREL_SOAK_GAMES");
  const int asked = games ? std::atoi(games) : 0;
  return asked > 0 ? asked : byDefault;
}

// Far beyond the longest game a player who never thinks long can make.
constexpr int kFrameBudget = 40000;

class BoardSoak : public ::testing::Test {
 protected:
  BoardDriver driver_;
  std::map<std::string, std::shared_ptr<Theme>> themes_;
  std::mt19937 rng_;

  void SetUp() override {
    fl::Assets::initialize(VESTREL_GAME_DIR);
    fl::Assets::loadLibrary(Config::IMGPATH, {});
  }
  void TearDown() override { fl::Assets::reset(); }

  bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(rng_) < p; }
  int pick(int n) { return std::uniform_int_distribution<>(0, n - 1)(rng_); }
  static std::string style(int i) { return std::string(SaveData::BALL_STYLES[i]); }

  // Plays one game to its end: the number of frames it took, or -1 when the board and its rules
  // disagreed or the game never ended.
  int playGame(const Combination& game, unsigned seed) {
    tavrin::core::Tools::seed(seed);
    rng_.seed(seed);
    auto& theme = themes_[game.theme];
    if (!theme) theme = makeTheme(game.theme);  // one per theme: its bottle goes from game to game
    const std::string ballStyle = style(pick(3));
    driver_.put(
        Board::create(Play::newGame(game.mode, game.theme, game.hard), theme->bottle(), ballStyle));
    planned_ = {};
    int hiddenFor = 0;
    for (int frame = 0; frame < kFrameBudget; ++frame) {
      Board& board = *driver_.board();
      if (hiddenFor > 0) {
        if (--hiddenFor == 0) board.show();
      } else if (chance(0.002)) {
        board.hide();
        hiddenFor = 10 + pick(40);
      } else if (chance(0.004)) {
        board.undo();
      } else if (chance(0.002)) {
        board.setStyle(style(pick(3)));
      } else if (chance(0.002)) {
        // Stored and resumed, perhaps in the middle of a walk.
        driver_.put(Board::create(*board.getPlay(game.theme), theme->bottle(), ballStyle));
        continue;
      }
      playFrame(board, frame);
      driver_.frames(1, 16 + pick(60));

      const std::string disagreement = auditBoard(*driver_.board());
      if (!disagreement.empty()) {
        ADD_FAILURE() << "frame " << frame << ": " << disagreement;
        return -1;
      }
      if (driver_.result() == Board::Outcome::GAME_OVER) {
        const Board& over = *driver_.board();
        EXPECT_TRUE(over.cells().numFree() == 0 ||
                    (tavrin::game::toGameMode(game.mode) == Board::MODE_TIME &&
                     over.bottle().gauge().fillAmount() <= 0));
        return frame;
      }
    }
    ADD_FAILURE() << "the game did not end";
    return -1;
  }

  // A player who sometimes clicks at random, anywhere and at any time, and otherwise moves a
  // ball: at first mostly the move that makes the longest run of one colour, so that lines go and
  // levels rise, later ever more often any ball to any cell, so that the game ends.
  void playFrame(const Board& board, int frame) {
    if (chance(0.05)) {
      const auto origin = driver_.cellCentre(board.cells().hasCell(40) ? 40 : 0);
      driver_.press({origin.x + pick(700) - 350.0, origin.y + pick(700) - 350.0});
      return;
    }
    const auto& cells = board.cells();
    if (cells.isWalking() || chance(0.3)) return;
    if (board.selectedBall() && cells.selected() == planned_.from) {
      driver_.press(driver_.cellCentre(planned_.to));
      planned_ = {};
      return;
    }
    std::vector<Move> moves;
    for (int from = 0; from < CellGrid::CELL_COUNT; ++from) {
      for (int to = 0; to < CellGrid::CELL_COUNT; ++to) {
        if (cells.ballOn(from) != 0 && cells.isFree(to))
          moves.push_back({from, to, runThrough(cells, from, to)});
      }
    }
    if (moves.empty()) return;
    std::shuffle(moves.begin(), moves.end(), rng_);
    if (chance(0.8 - frame / 4000.0)) {
      std::stable_sort(moves.begin(), moves.end(),
                       [](const Move& a, const Move& b) { return a.run > b.run; });
    }
    const auto free = cells.cellsFree();
    for (const Move& move : moves) {
      if (tavrin::game::PathFinder::find(free, move.from, move.to).empty()) continue;
      planned_ = move;
      driver_.press(driver_.cellCentre(move.from));
      return;
    }
  }

  struct Move {
    int from = CellGrid::NONE;
    int to = CellGrid::NONE;
    int run = 0;  // the longest run of its colour the ball would stand in
  };
  Move planned_;

  static int runThrough(const tavrin::game::BoardCells& cells, int from, int to) {
    const int color = cells.ballOn(from);
    int longest = 0;
    for (const int step :
         {CellGrid::DOWN, CellGrid::RIGHT, CellGrid::DOWN_RIGHT, CellGrid::UP_RIGHT}) {
      int run = 1;
      for (const int direction : {step, -step}) {
        for (int at = CellGrid::neighbor(to, direction);
             at != CellGrid::NONE && at != from && cells.ballOn(at) == color;
             at = CellGrid::neighbor(at, direction)) {
          ++run;
        }
      }
      longest = std::max(longest, run);
    }
    return longest;
  }
};

TEST_F(BoardSoak, RandomPlayersEndEveryKindOfGameWithTheBoardInStep) {
  const int games = soakGames(9);
  for (int i = 0; i < games; ++i) {
    const Combination game = combination(i);
    SCOPED_TRACE(game.theme + " mode " + std::to_string(game.mode) + " difficulty " +
                 std::to_string(game.hard) + " seed " + std::to_string(i + 1));
    ASSERT_GE(playGame(game, i + 1), 0);
  }
}

}  // namespace

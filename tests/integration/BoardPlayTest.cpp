/*
 * Integration tests of the board inside a running game, driven frame by frame through GameRun or
 * MenuRun. The fixture opens a run at 1024x600, advances four frames and writes the theme "purple"
 * into the settings with a save. Tests then seed plays into the save, call start, setState, pause,
 * finish or restart on the game, step frames, and check the board's state, the stored plays (both
 * in the save and in the written store file), the last sound and the menu screen. The key
 * 1_purple_4 used throughout is the play a CONTINUE_NONE start makes with the fixture's defaults.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/SoundMan.h"
#include "game/board/Board.h"
#include "menu/screens/Menu.h"
#include "menu/widgets/ScoreDisplay.h"
#include "menu/widgets/Text.h"
#include "support/BoardKit.h"
#include "support/GameRun.h"
#include "support/MenuRun.h"

// The board in the running program: the controller starts it, plays it, ends it, fades it and
// stores it.

namespace {

using namespace testing_support;
using tavrin::core::SoundMan;
using tavrin::game::Board;
using tavrin::game::CellGrid;
using tavrin::game::Game;
using tavrin::game::Play;

class BoardPlayTest : public ::testing::Test {
 protected:
  // The screen size goes straight to GameRun; the Full HD fixture below reuses everything else.
  explicit BoardPlayTest(int width = 1024, int height = 600)
      : g_(VESTREL_GAME_DIR, width, height) {}

  GameRun g_;
  std::shared_ptr<Game> game_;

  void SetUp() override {
    // Four frames bring the game up, so it is active before its save is touched.
    g_.frames(4);
    game_ = g_.game();
    ASSERT_TRUE(game_->isActive());
    // The theme is written with a save so that plays keyed "purple" match the chosen combination.
    game_->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                  [&](auto& settings) { settings.theme = "purple"; });
    ASSERT_NE(game_->theme(), nullptr);
  }

  // The whole store file as text, so tests can look for a key such as "1_purple_4" in what was
  // actually written.
  std::string storeText() const {
    std::ifstream in(g_.storeFile());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  nlohmann::json storedJson() const { return nlohmann::json::parse(storeText(), nullptr, false); }
  // A stored game of the chosen combination whose waiting wave fills the board without a line.
  void storeFullWave() {
    // Uses the game's current mode number and hard level, so a CONTINUE_OLD start picks this play
    // up.
    auto play = std::make_shared<Play>(
        Play::newGame(tavrin::game::toNumber(game_->mode()), "purple", game_->hard()));
    Play::Balls balls{};
    // A negative entry is a waiting ball of that colour; lineFreeColor gives each cell a colour
    // that completes no line.
    for (int i = 0; i < CellGrid::CELL_COUNT; ++i) balls[i] = -lineFreeColor(i);
    play->balls = balls;
    game_->save()->setPlay(play);
  }
};

TEST_F(BoardPlayTest, AGameThatEndsSoundsTheEndDeletesItsStoredGameAndFadesOut) {
  storeFullWave();
  game_->start(Game::CONTINUE_OLD);
  const auto board = game_->board();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(game_->menu()->game().board(), board);
  EXPECT_EQ(board->parent(), game_.get());
  game_->setState(Game::STATE_PLAY);

  // Bounded, so a game that never ends fails the check below instead of hanging.
  for (int i = 0; i < 60 && game_->state() == Game::STATE_PLAY; ++i) g_.frames(1);
  EXPECT_EQ(game_->state(), Game::STATE_PAUSE);
  EXPECT_EQ(board->state(), Board::STATE_HIDE);
  auto& sounds = SoundMan::self();
  EXPECT_EQ(sounds.lastSound(), sounds.sound("end"));
  EXPECT_EQ(game_->save()->getPlay(1, "purple", 4), nullptr);
  EXPECT_EQ(storeText().find("1_purple_4"), std::string::npos);
  // The store file still holds the rest of the save after the play is removed.
  ASSERT_NE(storeText(), "");
  // In the same frame the menu turns to the end, with the board's own final score.
  EXPECT_EQ(game_->menu()->currentScreen(), "theend");
  EXPECT_EQ(game_->menu()->scoreDisplay().scoreNum(), board->score());

  // The board hides over these frames even though the game stands paused.
  g_.frames(35);  // still updated while play stands still: it fades out
  EXPECT_EQ(board->state(), Board::STATE_HIDDEN);
  EXPECT_FALSE(board->visible());
  EXPECT_EQ(board->parent(), game_.get());
}

// Time runs out while the game screen still counts up to a big removal: the end screen shows
// the board's score, not the count.
TEST_F(BoardPlayTest, AGameThatEndsWhileTheScoreCountsUpEndsOnTheBoardsScore) {
  // The mode is switched first so that the time mode's mode number, 3, is the chosen combination
  // that CONTINUE_OLD reads.
  game_->mode("time");
  // A waiting wave of a full row and a full column: its lines score far more than the count
  // reaches before the almost empty bottle runs dry, one unit a frame.
  auto play = std::make_shared<Play>(Play::newGame(3, "purple", 4));
  Play::Balls balls{};
  // Fills the line through 4 in each coordinate; the two lines share the cell index(4, 4), so the
  // wave holds 2 * SIZE - 1 balls.
  for (int i = 0; i < CellGrid::SIZE; ++i) {
    balls[CellGrid::index(4, i)] = -1;
    balls[CellGrid::index(i, 4)] = -1;
  }
  play->balls = balls;
  // A bottle of one unit runs dry within the first frames of play.
  play->bottle = 1;
  play->timerTop = 1;
  game_->save()->setPlay(play);
  game_->start(Game::CONTINUE_OLD);
  const auto board = game_->board();
  const auto menu = game_->menu();
  menu->show("game");
  // Waits until the menu stands on the game screen, so the score display is counting when play
  // begins.
  for (int i = 0; i < 100 && !menu->stands(); ++i) g_.frames(1);
  game_->setState(Game::STATE_PLAY);

  int counted = -1;
  // The count is read before each frame, so after the loop it holds the value shown in the last
  // frame of play.
  for (int i = 0; i < 300 && game_->state() == Game::STATE_PLAY; ++i) {
    counted = menu->scoreDisplay().scoreNum();
    g_.frames(1);
  }
  ASSERT_EQ(menu->currentScreen(), "theend");
  ASSERT_GT(counted, 0) << "the count-up had begun";
  ASSERT_LT(counted, board->score()) << "and was still short of the board's score";
  // The end screen's text is checked only once the menu stands again.
  for (int i = 0; i < 100 && !menu->stands(); ++i) g_.frames(1);
  const auto shown = menu->item<tavrin::menu::Text>("score");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text(), tavrin::menu::ScoreDisplay::format(board->score()));
}

TEST_F(BoardPlayTest, LosingTheFocusStoresTheRunningGameAsItStands) {
  game_->start(Game::CONTINUE_NONE);
  const auto board = game_->board();
  game_->setState(Game::STATE_PLAY);
  g_.frames(45);  // faded in, and the first wave has joined
  ASSERT_EQ(board->state(), Board::STATE_OK);

  // Losing focus pauses temporarily and stores the running play at once, both in the save and in
  // the file.
  g_.focus(false);
  EXPECT_EQ(game_->state(), Game::STATE_PAUSE_TEMP);
  const auto stored = game_->save()->getPlay(1, "purple", 4);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->balls, board->getPlay("purple")->balls);
  EXPECT_NE(storeText().find("1_purple_4"), std::string::npos);
  EXPECT_EQ(board->state(), Board::STATE_OK);  // shown as it was for the player's return
  g_.focus(true);
  EXPECT_EQ(game_->state(), Game::STATE_PLAY);
}

TEST_F(BoardPlayTest, StartShowsAPausedBoardAgainAndANewGameKeepsTheBestButDrainsAfresh) {
  game_->start(Game::CONTINUE_NONE);
  const auto board = game_->board();
  game_->setState(Game::STATE_PLAY);
  g_.frames(40);
  // PAUSE_KEEP keeps the play in the save, which getPlay finds below.
  game_->pause(Game::PAUSE_KEEP);
  EXPECT_EQ(game_->state(), Game::STATE_PAUSE);
  g_.frames(40);
  game_->start(Game::CONTINUE_LAST);  // whatever is asked, the paused board comes back
  EXPECT_EQ(game_->board(), board);
  EXPECT_EQ(board->state(), Board::STATE_SHOW);

  // The returned play is edited in place; the paused state means finish below stores nothing over
  // it.
  auto stored = game_->save()->getPlay(1, "purple", 4);
  ASSERT_NE(stored, nullptr);
  stored->score = 500;
  stored->bestScore = 900;
  stored->timerTop = 1200;
  game_->finish();
  game_->start(Game::CONTINUE_NONE);
  ASSERT_NE(game_->board(), board);
  // The new game takes only the best score from the stored play: score and level start again, and
  // the drain interval ignores the stored timerTop of 1200.
  EXPECT_EQ(game_->board()->score(), 0);
  EXPECT_EQ(game_->board()->level(), 1);
  EXPECT_EQ(game_->board()->bestScore(), 900);
  EXPECT_EQ(game_->board()->bottle().gauge().drainInterval(), 2500);
  EXPECT_EQ(game_->board()->turn(), Board::TURN_GAME);  // a new board's first wave
}

TEST_F(BoardPlayTest, FinishStoresTheGameAndDropsTheBoardWhichTheMenuThenNoLongerReaches) {
  game_->start(Game::CONTINUE_NONE);
  const std::weak_ptr<Board> board = game_->board();
  game_->setState(Game::STATE_PLAY);
  g_.frames(40);
  game_->finish();
  EXPECT_EQ(game_->state(), Game::STATE_PAUSE);
  EXPECT_NE(game_->save()->getPlay(1, "purple", 4), nullptr);
  EXPECT_EQ(game_->board(), nullptr);
  // The expired weak pointer shows that nothing else, the menu included, still holds the board.
  EXPECT_TRUE(board.expired());
  EXPECT_EQ(game_->menu()->game().board(), nullptr);
}

TEST_F(BoardPlayTest, StartPlaysANewTheChosenOrTheLastStoredGame) {
  auto chosen = std::make_shared<Play>(Play::newGame(1, "purple", 4));
  chosen->score = chosen->bestScore = 70;
  chosen->level = 2;
  auto last = std::make_shared<Play>(Play::newGame(3, "cyan", 6));
  last->score = last->bestScore = 90;
  // The last one set is the "last stored" play; chosen matches the fixture's combination.
  game_->save()->setPlay(chosen);
  game_->save()->setPlay(last);
  const struct {
    Game::Continue how;
    int score, level;
    std::string theme;
  } cases[] = {{Game::CONTINUE_NONE, 0, 1, "purple"},
               {Game::CONTINUE_OLD, 70, 2, "purple"},
               {Game::CONTINUE_LAST, 90, 1, "cyan"}};
  // CONTINUE_LAST must come last, because it makes cyan/6 the chosen combination and a later
  // CONTINUE_OLD would pick that up.
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.how));
    game_->start(c.how);
    ASSERT_NE(game_->board(), nullptr);
    EXPECT_EQ(game_->board()->score(), c.score);
    EXPECT_EQ(game_->board()->level(), c.level);
    EXPECT_EQ(game_->theme()->id(), c.theme);
    // Directly below the menu, which stays on top.
    EXPECT_EQ(game_->getChildIndex(game_->board().get()), game_->numChildren() - 2);
    EXPECT_EQ(game_->getChildIndex(game_->menu().get()), game_->numChildren() - 1);
    // The theme sits at the bottom of the game's children.
    EXPECT_EQ(game_->getChildIndex(game_->theme().get()), 0);
    game_->finish();  // in state 0: nothing is stored over the record
  }
  // The last game became the chosen combination, so that restart and leaderboards follow it.
  EXPECT_EQ(game_->mode(), tavrin::game::GameMode::MODE_TIME);
  EXPECT_EQ(game_->hard(), 6);
  EXPECT_EQ(game_->save()->data().theme, "cyan");
  EXPECT_EQ(storedJson()["save"]["theme"], "cyan") << "written at once";
}

TEST_F(BoardPlayTest, AnEndedGamesBestScoreSeedsTheNextGameOfItsCombination) {
  auto stored = std::make_shared<Play>(Play::newGame(1, "purple", 4));
  stored->score = 250;
  stored->bestScore = 250;
  game_->save()->setPlay(stored);
  game_->start(Game::CONTINUE_OLD);
  game_->setState(Game::STATE_PLAY);
  game_->pause(Game::PAUSE_DROP);  // as at the end of the game
  EXPECT_EQ(game_->save()->getPlay(1, "purple", 4), nullptr);
  EXPECT_EQ(game_->save()->bestScore("1_purple_4"), 250);
  EXPECT_EQ(storedJson()["best"]["1_purple_4"], 250);

  game_->restart();
  EXPECT_EQ(game_->state(), Game::STATE_PAUSE);
  EXPECT_EQ(game_->board()->score(), 0);
  EXPECT_EQ(game_->board()->bestScore(), 250);
}

TEST_F(BoardPlayTest, FinishStoresOnlyAGameInPlayAndWithoutABoardDoesNothing) {
  // The game already stands in STATE_PAUSE here, and finish without a board leaves it as it is.
  game_->finish();
  EXPECT_EQ(game_->state(), Game::STATE_PAUSE);
  const struct {
    Game::PlayState state;
    bool stored;
  } cases[] = {
      {Game::STATE_PLAY, true}, {Game::STATE_PAUSE_TEMP, true}, {Game::STATE_PAUSE, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // Deleted first, so whether a play is stored depends only on this case's finish.
    game_->save()->delPlay(1, "purple", 4);
    game_->start(Game::CONTINUE_NONE);
    game_->setState(c.state);
    game_->finish();
    EXPECT_EQ(game_->state(), Game::STATE_PAUSE);
    EXPECT_EQ(game_->board(), nullptr);
    EXPECT_EQ(game_->save()->getPlay(1, "purple", 4) != nullptr, c.stored);
    game_->setState(Game::STATE_PLAY);
    game_->finish();  // no board: nothing happens, not even to the state
    EXPECT_EQ(game_->state(), Game::STATE_PLAY);
    // Back to pause for the next case's start.
    game_->setState(Game::STATE_PAUSE);
  }
}

TEST_F(BoardPlayTest, ModeAndDifficultyAreChosenByTheirExactNames) {
  using tavrin::game::GameMode;
  const struct {
    const char* name;
    GameMode mode;
  } modes[] = {{"action", GameMode::MODE_ACTION},   {"Classic", GameMode::MODE_ACTION},
               {"time", GameMode::MODE_TIME},       {"", GameMode::MODE_TIME},
               {"classic", GameMode::MODE_CLASSIC}, {"hard", GameMode::MODE_CLASSIC}};
  // The table's order matters: each unknown name follows a known one, so "Classic", "" and "hard"
  // show that an unmatched name leaves the mode as it was.
  for (const auto& c : modes) {
    game_->mode(c.name);
    EXPECT_EQ(game_->mode(), c.mode) << c.name;
  }
  const std::pair<const char*, int> difficulties[] = {{"medium", 5}, {"HARD", 5}, {"hard", 6},
                                                      {"time", 6},   {"easy", 4}, {"easy ", 4}};
  // Matching is exact, so "HARD" and "easy " change nothing and "time" keeps the 6 set by "hard".
  for (const auto& [name, hard] : difficulties) {
    game_->hard(name);
    EXPECT_EQ(game_->hard(), hard) << name;
  }
}

// The player's own way through the menu: the board under it takes clicks from its first frame.
TEST(BoardClickTest, AContinuedOrResumedGameTakesClicksWhileItFadesIn) {
  MenuRun m;
  ASSERT_NE(m.menu, nullptr);
  ASSERT_TRUE(m.settle());
  m.game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                 [&](auto& settings) { settings.theme = "purple"; });
  auto stored = std::make_shared<Play>(Play::newGame(1, "purple", 4));
  Play::Balls balls{};
  balls[CellGrid::index(0, 0)] = 1;
  // Two stored balls: one to select on continue, one to walk after the resume.
  balls[CellGrid::index(4, 4)] = 6;
  stored->balls = balls;
  m.game->save()->setPlay(stored);
  const auto clickCell = [&m](int index) {
    // Clicks at the cell's local origin, taken to screen coordinates.
    const auto at = m.game->board()->cellAt(index)->localToGlobal({0, 0});
    m.g.run().click(at.x, at.y);
  };

  m.clickAction("continue");
  const auto board = m.game->board();
  ASSERT_NE(board, nullptr);
  clickCell(CellGrid::index(0, 0));
  // Still fading in, so the selection above was taken during the fade.
  ASSERT_EQ(board->state(), Board::STATE_SHOW);
  EXPECT_EQ(board->selectedBall(), board->ballOn(CellGrid::index(0, 0)));

  ASSERT_TRUE(m.settle());
  m.clickAction("settings_game");
  ASSERT_TRUE(m.settle());
  m.clickAction("save_resume");
  ASSERT_EQ(m.game->board(), board);
  clickCell(CellGrid::index(4, 4));
  // Selects the ball at (4, 4) and then sends it to the far corner, which starts a walk.
  clickCell(CellGrid::index(8, 8));
  ASSERT_EQ(board->state(), Board::STATE_SHOW);
  EXPECT_TRUE(board->cells().isWalking());
}

class BoardPlayFullHdTest : public BoardPlayTest {
 protected:
  BoardPlayFullHdTest() : BoardPlayTest(1920, 1080) {}
};

TEST_F(BoardPlayFullHdTest, TheBoardAndItsBottleScaleWithTheScreen) {
  game_->start(Game::CONTINUE_NONE);
  const auto& board = *game_->board();
  const auto cell = [&](int index) { return board.cellAt(index)->localToGlobal({0, 0}); };
  // 0.46 * 1920 = 883.2 and 0.1 * 1080 = 108: positions are fractions of the screen.
  EXPECT_NEAR(cell(0).x, 0.46 * 1920, 1e-9);
  EXPECT_NEAR(cell(0).y, 0.1 * 1080, 1e-9);
  // Cell 80 lies eight cell steps from cell 0: 8 * 60 * 1.8 = 864, where 1.8 = 1080 / 600.
  EXPECT_NEAR(cell(80).x - cell(0).x, 8 * 60 * 1.8, 1e-9);
  const auto bottle = board.bottle().localToGlobal({0, 0});
  EXPECT_NEAR(bottle.x, 0.2 * 1920, 1e-9);
  EXPECT_NEAR(bottle.y, 0.48 * 1080, 1e-9);

  // Forty frames let the board fade in before the screenshot.
  g_.frames(40);
  const auto shot = g_.run().backend().screenshot();
  ASSERT_NE(shot, nullptr);
  // A cell of the board is drawn where it stands.
  EXPECT_NE(shot->getPixel32(int(cell(40).x) + 20, int(cell(40).y) + 20) & 0xFFFFFF, 0u);
}

}  // namespace

/*
 * Drives a whole board through BoardDriver, which feeds it frames and clicks, over board assets
 * and themes written for the tests. A game starts from a Play, either new or a record built from
 * nine row strings. In those strings a digit is a board ball of that colour, a letter from a is a
 * small ball counted from colour 1, and a dot is an empty cell. The random source is seeded so
 * waves come out the same each run, and the four effects are loaded so lastSound shows which one a
 * step played. auditBoard returns an empty string whenever the board's balls, cells and display
 * list agree. The tests follow a board through its states: fading in, playing, hidden and the undo
 * fade. They also follow whose turn it is: the player's, or the game's while a wave grows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SoundMan.h"
#include "core/Tools.h"
#include "game/board/Board.h"
#include "game/rules/PathFinder.h"
#include "support/BoardKit.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::core::SoundMan;
using tavrin::game::Board;
using tavrin::game::BoardRows;
using tavrin::game::CellGrid;
using tavrin::game::Play;
using tavrin::game::themes::Theme;

// Game modes, as the numbers a Play takes: classic, action and time.
constexpr int CLASSIC = 1, ACTION = 2, TIME = 3;
constexpr int NONE = CellGrid::NONE;

// Cells are numbered column by column, index = column * 9 + row, so (3, 5) is 32 and (8, 8) is 80.
constexpr int at(int column, int row) { return CellGrid::index(column, row); }

class BoardTest : public ::testing::Test {
 protected:
  BoardDriver driver_;
  TempAssets assets_;
  // One theme per id, built on first use and kept for the rest of the test.
  std::map<std::string, std::shared_ptr<Theme>> themes_;

  void SetUp() override {
    // A fixed seed puts the waves on the same cells on every run.
    tavrin::core::Tools::seed(7);
    writeBoardAssets(assets_);
    auto& sounds = SoundMan::self();
    sounds.unloadAll();
    // Loaded from the "sounds" folder so the board can play them and lastSound can name them.
    for (const char* name : {"select", "move", "nomove", "line"})
      sounds.load(std::string(name) + ".ogg", "sounds");
  }
  void TearDown() override { SoundMan::self().unloadAll(); }

  // Builds a board for the play with the theme's bottle and the "balls" style, and hands it to the
  // driver, which from then on clicks and steps it.
  std::shared_ptr<Board> start(const Play& play) {
    auto& theme = themes_[play.theme];
    if (!theme) theme = makeTheme(play.theme);
    auto board = Board::create(play, theme->bottle(), "balls");
    driver_.put(board);
    return board;
  }
  // Starts a board and steps it until it takes play, failing the test if it never does.
  std::shared_ptr<Board> startPlaying(const Play& play) {
    auto board = start(play);
    EXPECT_TRUE(driver_.untilPlaying());
    return board;
  }
  // True only when the last effect played is the one loaded under this name; with nothing played
  // it is false.
  static bool lastSound(const std::string& name) {
    auto& sounds = SoundMan::self();
    return sounds.lastSound() != nullptr && sounds.lastSound() == sounds.sound(name);
  }
  // Frames until no ball walks; false if one still walks after `limit` frames.
  bool untilLanded(int limit = 60) {
    for (int i = 0; i < limit && driver_.board()->cells().isWalking(); ++i) driver_.frames(1);
    return !driver_.board()->cells().isWalking();
  }
};

// Three reds in the top row, a fourth five cells below the gap that completes it, and a blue.
const BoardRows kRedGap = {"111......", ".........", ".........", ".........", ".........",
                           "...1.....", ".........", ".........", "........6"};

// Each theme has its own number of cells; the purple one has the full 81 of a 9 by 9 grid.
TEST_F(BoardTest, BuildsEachThemesCellsUnderItsFirstSmallWave) {
  const std::map<std::string, int> cellCounts = {{"purple", 81}, {"blue", 69},   {"cyan", 69},
                                                 {"green", 65},  {"yellow", 76}, {"orange", 69},
                                                 {"red", 73}};
  for (const auto& [id, count] : cellCounts) {
    SCOPED_TRACE(id);
    auto board = start(Play::newGame(CLASSIC, id, 4));
    EXPECT_EQ(board->cellGroup().numChildren(), count);
    EXPECT_EQ(board->getChildIndex(&board->banner()), 0);
    EXPECT_EQ(board->getChildIndex(&board->cellGroup()), 1);

    const auto wave = board->cells().newCells();
    // A new board starts with a wave of small balls already placed.
    EXPECT_EQ(static_cast<int>(wave.size()), board->waveSize());
    // The wave's cells no longer count as free.
    EXPECT_EQ(board->cells().numFree(), count - static_cast<int>(wave.size()));
    for (const int index : wave) {
      EXPECT_DOUBLE_EQ(board->ballNew(index)->scale(), 0.3);
      // Just above the cells, below the bottle and the marker.
      EXPECT_GT(board->getChildIndex(board->ballNew(index).get()), 1);
      EXPECT_LT(board->getChildIndex(board->ballNew(index).get()),
                board->getChildIndex(&board->bottle()));
    }
    // The board starts fading in, fully transparent, with the game's turn because its wave must
    // grow before the player moves.
    EXPECT_EQ(board->state(), Board::STATE_SHOW);
    EXPECT_DOUBLE_EQ(board->alpha(), 0);
    EXPECT_EQ(board->turn(), Board::TURN_GAME);
    EXPECT_EQ(auditBoard(*board), "");
  }
}

TEST_F(BoardTest, StandsOnTheDesignScreenWithTheBottleAtItsOwnPlace) {
  auto board = start(Play::newGame(CLASSIC, "purple", 4));
  const auto centre = [&](int index) { return driver_.cellCentre(index); };
  // Cells are 60 apart. Bottom-left is 8 steps below the top, at 60 + 8 * 60 = 540, and top-right
  // is 8 steps to the right, at 471.04 + 480 = 951.04.
  EXPECT_DOUBLE_EQ(centre(0).x, 471.04);  // top-left
  EXPECT_DOUBLE_EQ(centre(0).y, 60);
  EXPECT_DOUBLE_EQ(centre(8).y, 540);      // bottom-left
  EXPECT_DOUBLE_EQ(centre(72).x, 951.04);  // top-right
  EXPECT_DOUBLE_EQ(centre(80).y, 540);
  EXPECT_EQ(board->bottle().parent(), board.get());
  // The bottle's origin in global coordinates.
  const auto bottle = board->bottle().localToGlobal({0, 0});
  EXPECT_NEAR(bottle.x, 204.8, 1e-9);
  EXPECT_NEAR(bottle.y, 288, 1e-9);
}

TEST_F(BoardTest, AWaveGrowsATenthAFrameFromAThirdOnceTheBoardStandsThenJoins) {
  auto board = start(Play::newGame(CLASSIC, "purple", 5));
  const auto wave = board->cells().newCells();
  std::vector<std::shared_ptr<const tavrin::game::Ball>> balls;
  for (const int index : wave) balls.push_back(board->ballNew(index));

  driver_.frames(30);  // 0.99 s of fading in
  ASSERT_EQ(board->state(), Board::STATE_SHOW);
  // The wave does not grow while the board fades in.
  for (const auto& ball : balls) EXPECT_DOUBLE_EQ(ball->scale(), 0.3);

  double expected = 0.3;
  int growth = 0;
  // Each frame after the fade adds a tenth; the cap of 20 frames ends the loop if the wave never
  // joins.
  while (board->turn() == Board::TURN_GAME && growth < 20) {
    driver_.frames(1);
    ++growth;
    expected += 0.1;
    // The scale is checked only while the wave still grows; once it joins, the balls are full size
    // instead.
    if (board->turn() == Board::TURN_GAME) {
      for (const auto& ball : balls) EXPECT_NEAR(ball->scale(), expected, 1e-9);
    }
  }
  EXPECT_EQ(growth, 8);  // seven tenths in doubles fall just short of full size
  for (std::size_t i = 0; i < wave.size(); ++i) {
    // Joined balls move from the new layer onto the board as the same objects.
    EXPECT_EQ(board->ballOn(wave[i]), balls[i]);
    EXPECT_DOUBLE_EQ(balls[i]->scale(), 1);
    EXPECT_TRUE(balls[i]->mouseEnabled());
  }
  EXPECT_FALSE(board->cells().newCells().empty());  // the next wave, shown at once
  EXPECT_EQ(auditBoard(*board), "");
}

TEST_F(BoardTest, ABallWalksACellAFrameAndItsLineGoesToScoreAndBottle) {
  // A record with kRedGap's balls on the board, so the player moves first.
  auto board = startPlaying(recordFrom(CLASSIC, 4, "purple", kRedGap));
  auto ball = board->ballOn(at(3, 5));

  // Clicking a ball selects it, puts the marker on it and plays "select".
  driver_.click(at(3, 5));
  EXPECT_EQ(board->selectedBall(), ball);
  EXPECT_TRUE(board->marker().visible());
  EXPECT_DOUBLE_EQ(board->marker().x(), ball->x());
  EXPECT_DOUBLE_EQ(board->marker().y(), ball->y());
  EXPECT_TRUE(lastSound("select"));
  driver_.frames(3);
  EXPECT_GT(ball->scale(), 1);  // it pulses

  // Clicking a reachable free cell starts the walk at once: the pulse ends, the marker hides and
  // "move" plays.
  driver_.click(at(3, 0));
  EXPECT_TRUE(lastSound("move"));
  EXPECT_FALSE(board->marker().visible());
  EXPECT_DOUBLE_EQ(ball->scale(), 1);
  // The first step came with the click, so the ball stands at row 4 and then one row higher each
  // frame: 240, 180, 120, 60.
  for (int row = 4; row >= 1; --row) {
    EXPECT_DOUBLE_EQ(ball->y(), row * 60);
    EXPECT_EQ(auditBoard(*board), "");
    driver_.frames(1);
  }
  // Landed in the frame of its last step: the top row is complete.
  EXPECT_FALSE(board->cells().isWalking());
  for (const int index : {at(0, 0), at(1, 0), at(2, 0), at(3, 0)})
    EXPECT_EQ(board->ballOn(index), nullptr);
  EXPECT_EQ(ball->parent(), nullptr);
  // Four balls in a line score 40 at level 1 and fill the bottle by 4.
  EXPECT_EQ(board->score(), 40);
  EXPECT_EQ(board->multiScore(), 1);
  // The multiplier shows at the middle of the line: columns 0 to 3 centre 1.5 * 60 = 90 right of
  // column 0.
  EXPECT_DOUBLE_EQ(board->multiX(), 471.04 + 90);
  EXPECT_DOUBLE_EQ(board->multiY(), 60);
  EXPECT_EQ(board->bottle().gauge().fillAmount(), 4);
  // Each removed ball starts one blow and one star.
  EXPECT_EQ(board->runningBlows(), 4);
  EXPECT_EQ(board->flyingStars(), 4);
  EXPECT_TRUE(lastSound("line"));
  // A line keeps the player's turn: no wave comes.
  EXPECT_EQ(board->turn(), Board::TURN_PLAYER);
  EXPECT_TRUE(board->cells().newCells().empty());

  // Thirty frames, about a second, are enough for every blow and star to finish.
  driver_.frames(30);
  EXPECT_EQ(board->runningBlows(), 0);
  EXPECT_EQ(board->flyingStars(), 0);
  EXPECT_EQ(board->numChildren(), 5);  // banner, cells, the blue, bottle, marker
  EXPECT_EQ(auditBoard(*board), "");
}

TEST_F(BoardTest, ABallThatComesDownOnASmallBallSendsItElsewhereAsItWas) {
  auto board =
      startPlaying(recordFrom(CLASSIC, 4, "purple",
                              {"1........", ".........", "c........", ".........", ".........",
                               ".........", ".........", ".........", "........6"}));
  // The 'c' at (0, 2) is a small yellow ball, colour 3.
  const auto small = board->ballNew(at(0, 2));
  driver_.click(at(0, 0));
  // The red walks two cells down onto the small ball's cell.
  driver_.click(at(0, 2));
  ASSERT_TRUE(untilLanded());
  EXPECT_EQ(board->ballNew(at(0, 2)), nullptr);
  const auto moved = board->cells().newCells();
  ASSERT_EQ(moved.size(), 1u);
  // The same small ball now waits on another free cell.
  EXPECT_EQ(board->ballNew(moved[0]), small);
  EXPECT_EQ(small->color(), 3);
  EXPECT_DOUBLE_EQ(small->scale(), 0.3);
  EXPECT_EQ(auditBoard(*board), "");
}

TEST_F(BoardTest, ClicksThatStartNoWalk) {
  // A red walled in by two oranges.
  auto board =
      startPlaying(recordFrom(CLASSIC, 4, "purple",
                              {"12.......", "2........", ".........", ".........", ".........",
                               ".........", ".........", ".........", "........."}));
  const auto red = board->ballOn(at(0, 0));
  driver_.click(at(0, 0));
  // (5, 5) is free but walled off, so no walk starts and the selection stays.
  driver_.click(at(5, 5));
  EXPECT_TRUE(lastSound("nomove"));
  EXPECT_EQ(board->selectedBall(), red);
  EXPECT_FALSE(board->cells().isWalking());

  driver_.clickAt({5, 5});  // off the board
  EXPECT_EQ(board->selectedBall(), red);

  // Four frames let the red pulse away from full size before another ball is chosen.
  driver_.frames(4);
  driver_.click(at(1, 0));  // another ball takes the selection; the first comes to rest
  EXPECT_EQ(board->selectedBall(), board->ballOn(at(1, 0)));
  EXPECT_DOUBLE_EQ(red->scale(), 1);
  EXPECT_EQ(red->state(), tavrin::game::Ball::State::STATE_NONE);
  // The marker moves to (1, 0), 60 pixels from the left edge.
  EXPECT_DOUBLE_EQ(board->marker().x(), 60);
  EXPECT_EQ(auditBoard(*board), "");
}

TEST_F(BoardTest, ActionModeWavesStartGrowingAfterTheIntervalOfTheLevel) {
  const struct {
    int level;
    // The countdown before a wave grows: 4000 ms at level 1, down to 1000 ms by level 40.
    int ms;
  } cases[] = {{1, 4000}, {6, 3000}, {11, 2000}, {15, 1600}, {40, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    auto play = recordFrom(ACTION, 4, "purple",
                           {".........", ".........", ".........", ".........", ".........",
                            ".........", ".........", ".........", "........5"});
    play.level = c.level;
    auto board = start(play);
    // With nothing to wait for, the first (empty) wave joins in the first frame that plays.
    ASSERT_TRUE(driver_.untilPlaying(10));
    EXPECT_EQ(board->waveCountdown(), c.ms);
    const auto wave = board->cells().newCells();
    ASSERT_FALSE(wave.empty());
    // With 10 ms frames, the countdown less one frame leaves the wave at 0.3, and the frame that
    // ends it brings the first growth step to 0.4. At level 1, 399 frames make 3990 ms and the
    // 400th reaches 4000.
    driver_.frames(c.ms / 10 - 1, 10);
    for (const int index : wave) EXPECT_DOUBLE_EQ(board->ballNew(index)->scale(), 0.3);
    driver_.frames(1, 10);
    for (const int index : wave) EXPECT_NEAR(board->ballNew(index)->scale(), 0.4, 1e-12);
  }
}

TEST_F(BoardTest, TheTimeModeEndsWhenTheBottleRunsDryWhileThePausedBoardDoesNotDrain) {
  auto play = recordFrom(TIME, 4, "purple",
                         {".........", ".........", ".........", ".........", ".........",
                          ".........", ".........", ".........", "........5"});
  play.level = 2;
  play.bottle = 2;
  play.timerTop = 100;
  auto board = start(play);
  // Nine 100 ms frames of fading in leave the 2500 ms drain timer where it started.
  driver_.frames(9, 100);
  EXPECT_EQ(board->bottle().gauge().drainTimer(), 2500);  // no drain while fading in

  int playing = 0;
  // Steps 100 ms frames until the game ends, counting those the board plays; the cap of 100 stops
  // a game that never ends.
  while (driver_.result() == Board::Outcome::GOES_ON && playing < 100) {
    driver_.frames(1, 100);
    if (board->state() == Board::STATE_OK) ++playing;
    // After 10 played frames, or 1000 ms, the timer stands at 1500, and two seconds hidden must
    // not move it.
    if (playing == 10 && board->state() == Board::STATE_OK) {
      board->hide();
      driver_.frames(20, 100);
      EXPECT_EQ(board->state(), Board::STATE_HIDDEN);
      EXPECT_EQ(board->bottle().gauge().drainTimer(), 1500);
      board->show();
    }
  }
  EXPECT_EQ(driver_.result(), Board::Outcome::GAME_OVER);
  EXPECT_EQ(playing, 26);  // 2500 ms to the first step, then one step every 100 ms
  EXPECT_LE(board->bottle().gauge().fillAmount(), 0);
}

TEST_F(BoardTest, UndoTakesBackTheMoveItsLineItsScoreAndTheLevelItRaised) {
  auto play = recordFrom(CLASSIC, 4, "purple", kRedGap);
  // With 23 in the bottle, the line's 4 raise the level to 2.
  play.bottle = 23;
  auto board = startPlaying(play);
  const auto reds = board->cells().ballsOn();
  // An undo before any move leaves the board playing, with no fade.
  board->undo();  // before any move: nothing to take back
  driver_.frames(1);
  EXPECT_EQ(board->state(), Board::STATE_OK);

  driver_.click(at(3, 5));
  driver_.click(at(3, 0));
  ASSERT_TRUE(untilLanded());
  EXPECT_EQ(board->score(), 40);  // at the level before the removal
  EXPECT_EQ(board->level(), 2);
  EXPECT_EQ(board->banner().state(), tavrin::game::VestrelUp::State::STATE_UP);

  // The undo fades the board out, puts back the position from before the move and fades it in
  // again.
  board->undo();
  driver_.frames(8);  // a quarter of a second out
  EXPECT_EQ(board->state(), Board::STATE_UNDOSHOW);
  // The balls, score, level and bottle are back as they stood before the click.
  EXPECT_EQ(board->cells().ballsOn(), reds);
  EXPECT_EQ(board->score(), 0);
  EXPECT_EQ(board->level(), 1);
  EXPECT_EQ(board->bottle().gauge().fillAmount(), 23);
  EXPECT_EQ(auditBoard(*board), "");
  driver_.frames(8);  // and in
  EXPECT_EQ(board->state(), Board::STATE_OK);

  board->undo();  // once per move
  driver_.frames(1);
  EXPECT_EQ(board->state(), Board::STATE_OK);
}

TEST_F(BoardTest, UndoGivesTheBottleBackAsItStoodBeforeTheMoveLessTheDrainSince) {
  const struct {
    int mode;
    bool waveJoins;
    int waitMs;  // before the undo
  } cases[] = {{CLASSIC, false, 0}, {CLASSIC, true, 0}, {ACTION, false, 0},  {ACTION, true, 0},
               {TIME, false, 0},    {TIME, true, 0},    {TIME, false, 20000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.waveJoins ? ", a wave joins" : "")
                                    << ", " << c.waitMs << " ms");
    auto board = startPlaying(recordFrom(c.mode, 4, "purple", kRedGap));
    // The gauge state before the move, to compare with after the undo.
    auto before = board->bottle().gauge().state();
    driver_.click(at(3, 5));
    driver_.click(at(3, 0));  // a line: the bottle fills
    ASSERT_TRUE(untilLanded());
    ASSERT_NE(board->bottle().gauge().state(), before);
    // With a wave, the undo takes back the second move, one without a line, and the wave it
    // brought, so the first line's score stays.
    if (c.waveJoins) {
      before = board->bottle().gauge().state();
      const int free = board->cells().numFree();
      driver_.click(at(8, 8));
      driver_.click(at(8, 7));
      ASSERT_TRUE(untilLanded());
      // The action mode's waves come on their timer, at 4 s on level 1.
      driver_.frames(c.mode == ACTION ? 130 : 2);
      // 130 frames of 33 ms, 4290 ms, outlast level 1's 4000 ms countdown and the eight growth
      // frames after it.
      ASSERT_LT(board->cells().numFree(), free);
    }
    const int filled = board->bottle().gauge().fillAmount();
    // Only the time mode's last case waits: 200 frames of 100 ms.
    driver_.frames(c.waitMs / 100, 100);
    const int drained = filled - board->bottle().gauge().fillAmount();
    if (c.waitMs > 0) {
      // Twenty seconds must drain at least 7.
      ASSERT_GE(drained, 7);
    }
    board->undo();
    driver_.frames(16);
    const auto after = board->bottle().gauge();
    // The undo restores the bottle but keeps the drain since the move: before.fill - drained.
    EXPECT_EQ(after.fillAmount(), before.fill - drained);
    EXPECT_EQ(after.level(), before.level);
    EXPECT_EQ(after.capacity(), before.top);
    EXPECT_EQ(after.waveInterval(), before.waveInterval);
    EXPECT_EQ(after.drainInterval(), before.drainInterval);
    EXPECT_EQ(board->bottle().shownFill(), after.fillAmount());
    EXPECT_EQ(board->level(), before.level);
    EXPECT_EQ(board->score(), c.waveJoins ? 40 : 0);
  }
}

TEST_F(BoardTest, AnUndoEndsTheTimeGameWhenTheDrainSinceTheMoveEmptiedTheBottleItGivesBack) {
  auto play = recordFrom(TIME, 4, "purple", kRedGap);
  // With 3 in the bottle, the line brings it to 7.
  play.bottle = 3;
  play.timerTop = 100;
  auto board = startPlaying(play);
  const auto reds = board->cells().ballsOn();
  driver_.click(at(3, 5));
  driver_.click(at(3, 0));  // the line that keeps the bottle from running dry: 7
  ASSERT_TRUE(untilLanded());
  ASSERT_EQ(board->bottle().gauge().fillAmount(), 7);
  while (board->bottle().gauge().fillAmount() > 2) driver_.frames(1, 100);

  // Five units have drained since the move, more than the 3 the undo gives back, so the restored
  // bottle holds nothing.
  board->undo();
  int frames = 0;
  while (driver_.result() == Board::Outcome::GOES_ON && frames < 20) {
    driver_.frames(1);
    ++frames;
  }
  EXPECT_EQ(driver_.result(), Board::Outcome::GAME_OVER);
  // Ended where the undo was applied, on the position from before the move.
  EXPECT_EQ(board->state(), Board::STATE_UNDOSHOW);
  EXPECT_EQ(board->cells().ballsOn(), reds);
  EXPECT_EQ(board->bottle().gauge().fillAmount(), 0);
  // The shown fill agrees with the gauge at 0.
  EXPECT_EQ(board->bottle().shownFill(), 0);
}

TEST_F(BoardTest, UndoDuringAWalkPutsTheBallBackWithoutASecondPicture) {
  auto board = startPlaying(recordFrom(CLASSIC, 4, "purple", kRedGap));
  const auto before = board->cells().ballsOn();
  driver_.click(at(3, 5));
  // (8, 7) is far enough away that the walk is still going two frames later.
  driver_.click(at(8, 7));
  driver_.frames(2);
  ASSERT_TRUE(board->cells().isWalking());
  // The audit below would catch a picture left behind on a cell the ball had reached.
  board->undo();
  driver_.frames(16);
  EXPECT_EQ(board->state(), Board::STATE_OK);
  EXPECT_FALSE(board->cells().isWalking());
  EXPECT_EQ(board->cells().ballsOn(), before);
  EXPECT_EQ(board->turn(), Board::TURN_PLAYER);
  EXPECT_EQ(auditBoard(*board), "");
}

TEST_F(BoardTest, ABoardThatFadesInTakesClicksAtOnce) {
  // Every new, continued or resumed game fades in, and so does the board after an undo.
  const struct {
    const char* name;
    std::function<void(Board&)> fadeIn;
    Board::State state;
  } cases[] = {
      {"a continued game", [](Board&) {}, Board::STATE_SHOW},
      {"a paused game shown again",
       [this](Board& board) {
         ASSERT_TRUE(driver_.untilPlaying());
         board.hide();
         // Thirty-one frames fade the board out fully.
         driver_.frames(31);
         ASSERT_EQ(board.state(), Board::STATE_HIDDEN);
         board.show();
         driver_.frames(1);
       },
       Board::STATE_SHOW},
      {"an undo",
       [this](Board& board) {
         ASSERT_TRUE(driver_.untilPlaying());
         driver_.click(at(8, 8));
         driver_.click(at(8, 7));
         ASSERT_TRUE(untilLanded());
         board.undo();
         // Steps up to 20 frames until the undo reaches its fade-in.
         for (int i = 0; i < 20 && board.state() != Board::STATE_UNDOSHOW; ++i) driver_.frames(1);
       },
       Board::STATE_UNDOSHOW},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto board = start(recordFrom(CLASSIC, 4, "purple", kRedGap));
    // A continued game needs nothing more, since a new board already fades in.
    c.fadeIn(*board);
    ASSERT_EQ(board->state(), c.state);
    const auto red = board->ballOn(at(3, 5));
    // The click is taken even though the board is not yet playing.
    driver_.click(at(3, 5));
    EXPECT_EQ(board->selectedBall(), red);
    EXPECT_TRUE(board->marker().visible());
    EXPECT_TRUE(lastSound("select"));
    driver_.click(at(3, 0));
    ASSERT_EQ(board->state(), c.state);
    EXPECT_TRUE(board->cells().isWalking());
    EXPECT_TRUE(lastSound("move"));
    // The walk itself waits for the board to stand.
    EXPECT_DOUBLE_EQ(red->y(), 5 * 60);
    ASSERT_TRUE(untilLanded());
    EXPECT_EQ(board->score(), 40);
    EXPECT_EQ(auditBoard(*board), "");
  }
}

TEST_F(BoardTest, TurnByTurnABallChosenWhileAWaveGrowsWalksOnceTheWaveJoined) {
  // The wave: a small red that completes the reds' column as it joins, and a small yellow.
  const BoardRows rows = {"a........", "1........", "1........", "1........", "....c....",
                          ".........", ".........", ".........", "........6"};
  // Each case clicks a ball and a target while a wave grows, and the move is held until the wave
  // joins. It then walks, or is refused if the wave took the target, or is dropped if the wave's
  // line took the ball.
  const struct {
    const char* name;
    int ball, target;
    int walksTo;  // NONE: no walk
    bool staysChosen;
    const char* sound;
  } cases[] = {
      {"to a cell the wave leaves free", at(8, 7), at(5, 5), at(5, 5), false, "move"},
      {"to a cell the wave takes", at(8, 7), at(4, 4), NONE, true, "nomove"},
      {"a ball that goes with the wave's line", at(0, 3), at(5, 5), NONE, false, "line"},
  };
  for (const int mode : {CLASSIC, TIME}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << c.name);
      auto board = startPlaying(recordFrom(mode, 4, "purple", rows));
      driver_.click(at(8, 8));
      driver_.click(at(8, 7));  // one step without a line: the wave's turn
      ASSERT_TRUE(untilLanded());
      ASSERT_EQ(board->turn(), Board::TURN_GAME);

      const auto ball = board->ballOn(c.ball);
      driver_.click(c.ball);
      EXPECT_EQ(board->selectedBall(), ball);
      EXPECT_TRUE(board->marker().visible());
      EXPECT_TRUE(lastSound("select"));
      driver_.click(c.target);
      // The target is only noted: the turn stays the game's and nothing walks yet.
      ASSERT_EQ(board->turn(), Board::TURN_GAME);
      EXPECT_FALSE(board->cells().isWalking());
      EXPECT_EQ(auditBoard(*board), "");

      // Up to 20 frames for the wave to finish growing and join.
      for (int i = 0; i < 20 && board->turn() == Board::TURN_GAME; ++i) driver_.frames(1);
      ASSERT_EQ(board->turn(), Board::TURN_PLAYER);
      // In every case, the wave's small red completes the reds of column 0 for 40.
      EXPECT_EQ(board->score(), 40);
      EXPECT_EQ(board->cells().isWalking(), c.walksTo != NONE);
      EXPECT_TRUE(lastSound(c.sound));
      ASSERT_TRUE(untilLanded());
      if (c.walksTo != NONE) {
        EXPECT_EQ(board->ballOn(c.walksTo), ball);
      }
      // A refused move keeps the ball chosen; a walk or a line clears the choice.
      EXPECT_EQ(board->selectedBall(), c.staysChosen ? ball : nullptr);
      EXPECT_EQ(auditBoard(*board), "");
    }
  }
}

TEST_F(BoardTest, ABoardOnItsWayOutStartsNoMove) {
  const struct {
    const char* name;
    int mode;
    std::function<void(Board&)> fadeOut;
  } cases[] = {
      {"a pause", CLASSIC, [](Board& board) { board.hide(); }},
      {"an undo", CLASSIC,
       [this](Board& board) {
         driver_.click(at(8, 8));
         // (8, 8) to (7, 8) makes no line, so a wave follows.
         driver_.click(at(7, 8));
         ASSERT_TRUE(untilLanded());
         driver_.frames(10);  // the wave joins
         board.undo();
       }},
      {"the end of the game", TIME,
       [this](Board& board) {
         // 100 ms frames until the time game runs dry, at most 100 of them.
         for (int i = 0; i < 100 && driver_.result() == Board::Outcome::GOES_ON; ++i) {
           driver_.frames(1, 100);
         }
         ASSERT_EQ(driver_.result(), Board::Outcome::GAME_OVER);
         board.hide();  // as the controller does
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto play = recordFrom(c.mode, 4, "purple", kRedGap);
    play.bottle = 2;  // the time mode runs dry soon
    play.timerTop = 100;
    auto board = startPlaying(play);
    const auto before = board->cells().ballsOn();
    c.fadeOut(*board);
    driver_.frames(1);
    SoundMan::self().playSound("never-loaded");  // forgets the last effect
    driver_.click(at(3, 5));
    driver_.click(at(3, 0));
    // Clicks on a board that has begun to leave start nothing and play no "move".
    EXPECT_FALSE(board->cells().isWalking());
    EXPECT_FALSE(lastSound("move"));
    EXPECT_EQ(auditBoard(*board), "");
    // Forty frames later nothing has moved and no line has scored.
    driver_.frames(40);
    EXPECT_EQ(board->cells().ballsOn(), before);
    EXPECT_EQ(board->score(), 0);
    EXPECT_EQ(auditBoard(*board), "");
  }
}

TEST_F(BoardTest, ActionModeWalkCutByAJoiningWave) {
  // A red walks from the top-left corner to the bottom-right one, down the left column and along
  // the bottom row, while a wave of one small blue ball grows and joins on its way.
  const struct {
    const char* name;
    int blueAt;
    std::vector<int> reds;
    int restsAt;  // NONE: gone with a line
    int score;
  } cases[] = {
      {"walks on around the new ball", at(7, 8), {}, at(8, 8), 0},
      {"stops where it stands when its target was taken", at(8, 8), {}, at(7, 8), 0},
      {"goes with the line its landing completes",
       at(7, 8),
       {at(6, 5), at(6, 6), at(6, 7)},
       NONE,
       40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto play = Play::newGame(ACTION, "purple", 4);
    // A zero marks an empty cell, a positive value a board ball and a negative one a small ball of
    // that colour: -6 is a small blue.
    Play::Balls balls{};
    balls[0] = 1;
    balls[c.blueAt] = -6;
    // In the last case, the reds at (6, 5), (6, 6) and (6, 7) need only a red at (6, 8), a cell on
    // the walker's route, to make a line of four.
    for (const int red : c.reds) balls[red] = 1;
    play.balls = balls;
    auto board = startPlaying(play);
    const auto walker = board->ballOn(0);
    tavrin::game::CellSet free = board->cells().cellsFree();
    const std::vector<int> walk = {1, 2, 3, 4, 5, 6, 7, 8, 17, 26, 35, 44, 53, 62, 71, 80};
    // The route runs down column 0 to cell 8 and then along row 8 to cell 80; (7, 8) is 71 and (8,
    // 8) is 80.
    ASSERT_EQ(tavrin::game::PathFinder::find(free, 0, 80), walk);

    driver_.click(0);
    driver_.click(80);
    ASSERT_TRUE(untilLanded());
    EXPECT_EQ(board->selectedBall(), nullptr);
    EXPECT_EQ(board->cells().selected(), NONE);
    EXPECT_FALSE(board->marker().visible());
    // The blue has joined as a board ball of colour 6.
    EXPECT_EQ(board->cells().ballOn(c.blueAt), 6);
    EXPECT_EQ(board->score(), c.score);
    if (c.restsAt != NONE) {
      EXPECT_EQ(board->ballOn(c.restsAt), walker);
    }
    // The walker keeps a parent only while it still stands on the board.
    EXPECT_EQ(walker->parent() != nullptr, c.restsAt != NONE);
    EXPECT_EQ(auditBoard(*board), "");
  }
}

TEST_F(BoardTest, ASelectedBallTakenByTheLineOfAJoiningWaveLeavesNoSelection) {
  // Reds fill column 0 from row 0 to 2 and a small red waits at (0, 3), so the joining wave makes
  // a line of four.
  auto board =
      startPlaying(recordFrom(ACTION, 4, "purple",
                              {"1........", "1........", "1........", "a........", ".........",
                               ".........", ".........", ".........", "........."}));
  driver_.click(at(0, 0));
  ASSERT_NE(board->selectedBall(), nullptr);
  driver_.frames(10);  // the wave joins and completes the column
  EXPECT_EQ(board->score(), 40);
  // The chosen ball at (0, 0) was part of that line, so nothing stays chosen.
  EXPECT_EQ(board->selectedBall(), nullptr);
  EXPECT_FALSE(board->marker().visible());
  EXPECT_EQ(auditBoard(*board), "");

  // With nothing chosen, a click on a free cell starts nothing and plays no new effect.
  driver_.click(at(5, 5));
  EXPECT_FALSE(board->cells().isWalking());
  EXPECT_TRUE(lastSound("line"));  // neither "move" nor "nomove"
}

TEST_F(BoardTest, AStoredGameComesBackAsItWasStored) {
  // The 'f' at (8, 8) is stored as -6, a small ball of colour 6.
  auto play = recordFrom(CLASSIC, 5, "purple",
                         {"1........", ".........", ".........", ".........", ".........",
                          ".........", ".........", ".........", "........f"});
  play.score = 120;
  play.bestScore = 100;
  play.level = 3;
  play.bottle = 7;
  play.timerTop = 900;
  auto board = start(play);
  // getPlay writes the board back into a Play for the theme.
  const auto stored = board->getPlay("purple");
  EXPECT_EQ(stored->balls->at(0), 1);
  EXPECT_EQ(stored->balls->at(80), -6);
  EXPECT_EQ(stored->bestScore, 120);  // never below the score
  play.bestScore = 120;
  // Apart from the raised best score, the stored play equals the one the board started from.
  EXPECT_EQ(*stored, play);
  // A board ball on the record makes it the player's turn.
  EXPECT_EQ(board->turn(), Board::TURN_PLAYER);
}

TEST_F(BoardTest, WhoBeginsDependsOnTheBallsOfTheRecord) {
  const struct {
    const char* name;
    std::string theme;
    BoardRows rows;
    Board::Turn turn;
  } cases[] = {
      {"a board ball: the player",
       "purple",
       {"1........", ".........", ".........", ".........", ".........", ".........", ".........",
        ".........", "........."},
       Board::TURN_PLAYER},
      {"only small balls: their wave",
       "purple",
       {"a........", ".........", ".........", ".........", ".........", ".........", ".........",
        ".........", ".......bc"},
       Board::TURN_GAME},
      {"a ball off the board: a new wave",
       "blue",
       {"1........", ".........", ".........", ".........", ".........", ".........", ".........",
        ".........", "........."},
       Board::TURN_GAME},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto board = start(recordFrom(CLASSIC, 4, c.theme, c.rows));
    EXPECT_EQ(board->turn(), c.turn);
    EXPECT_EQ(auditBoard(*board), "");
    // When the game moves first, a wave is on show at once, and after the fade and its growth
    // frames the turn passes to the player.
    if (c.turn == Board::TURN_GAME) {
      EXPECT_FALSE(board->cells().newCells().empty());
      driver_.untilPlaying();
      driver_.frames(8);
      EXPECT_EQ(board->turn(), Board::TURN_PLAYER);  // the wave joined: the player moves
    }
  }
}

TEST_F(BoardTest, APausedWalkStopsAndGoesOnOnceTheBoardPlaysAgain) {
  auto board = startPlaying(recordFrom(CLASSIC, 4, "purple", kRedGap));
  const auto ball = board->ballOn(at(3, 5));
  driver_.click(at(3, 5));
  driver_.click(at(3, 8));
  // The first step came with the click, so the ball stands at row 6.
  EXPECT_DOUBLE_EQ(ball->y(), 6 * 60);
  board->hide();
  driver_.frames(40);
  EXPECT_EQ(board->state(), Board::STATE_HIDDEN);
  EXPECT_FALSE(board->visible());
  // Forty frames while hidden leave the walking ball where it was.
  EXPECT_DOUBLE_EQ(ball->y(), 6 * 60);

  board->setStyle("gems");  // the walking ball too
  for (int index = 0; index < tavrin::game::CellGrid::CELL_COUNT; ++index) {
    // Both layers are checked: joined balls and small ones.
    for (const auto& b : {board->ballOn(index), board->ballNew(index)}) {
      if (b) {
        EXPECT_EQ(shownColor(*b),
                  tileColor(std::string("gems_") + tavrin::game::Ball::COLOR()[b->color()]));
      }
    }
  }
  EXPECT_EQ(shownColor(*ball), tileColor("gems_red"));

  board->show();
  // Shown again, the board starts its fade from full transparency.
  EXPECT_DOUBLE_EQ(board->alpha(), 0);
  // The walk goes on to (3, 8) once the board plays again.
  ASSERT_TRUE(untilLanded(60));
  EXPECT_EQ(board->ballOn(at(3, 8)), ball);
  EXPECT_EQ(auditBoard(*board), "");
}

TEST_F(BoardTest, TheGameEndsWhenAJoiningWaveLeavesNoFreeCell) {
  for (const int mode : {CLASSIC, ACTION, TIME}) {
    SCOPED_TRACE(mode);
    auto play = Play::newGame(mode, "purple", 4);
    Play::Balls balls{};
    // Every cell holds a small ball, coloured by lineFreeColor so that no line forms when they all
    // join.
    for (int i = 0; i < CellGrid::CELL_COUNT; ++i) balls[i] = -lineFreeColor(i);
    play.balls = balls;
    play.bottle = 50;  // the time mode's drain is far off
    auto board = startPlaying(play);
    int frames = 0;
    while (driver_.result() == Board::Outcome::GOES_ON && frames < 20) {
      driver_.frames(1);
      ++frames;
    }
    EXPECT_EQ(driver_.result(), Board::Outcome::GAME_OVER);
    EXPECT_EQ(frames, 7);  // the first of the eight growth steps came with the end of the fade
    // The game ended with the board full.
    EXPECT_EQ(board->cells().numFree(), 0);
    EXPECT_EQ(auditBoard(*board), "");
  }
}

}  // namespace

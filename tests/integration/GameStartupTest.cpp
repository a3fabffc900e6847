#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/FontMan.h"
#include "support/GameRun.h"
#include "support/TempAssets.h"

namespace {

using tavrin::game::Game;
using testing_support::GameRun;

std::string fontBytes() {
  std::ifstream in(std::filesystem::path(VESTREL_GAME_DIR) / tavrin::core::FontMan::FONT_ID,
                   std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int countMains(fl::Sprite& root) {
  int mains = 0;
  for (int i = 0; i < root.numChildren(); ++i)
    mains += dynamic_cast<tavrin::Main*>(root.getChildAt(i).get()) != nullptr;
  return mains;
}

TEST(GameStartup, MakesExactlyOneGameWhateverTheStageSays) {
  GameRun g;
  auto game = g.game();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(countMains(*g.run().app().root()), 1);
  fl::Event resize(fl::Event::RESIZE);
  g.run().stage().dispatchEvent(resize);
  g.frames(5);
  EXPECT_EQ(g.game(), game);
  EXPECT_EQ(countMains(*g.run().app().root()), 1);
}

TEST(GameStartup, InitRunsAboutAFifthOfASecondLaterAndTheClockStartsAtTheLibrary) {
  GameRun g;
  auto game = g.game();
  g.frames(1, 99);
  EXPECT_EQ(game->param(), nullptr);
  EXPECT_FALSE(game->isActive());
  g.frames(1, 2);  // the 100 ms timer fires: init, the library loads at once
  ASSERT_NE(game->param(), nullptr);
  EXPECT_TRUE(game->isActive());
  EXPECT_EQ(game->past(), 101);
  EXPECT_EQ(game->preload(), nullptr);  // off the screen and out of memory
  g.frames(1, 40);
  EXPECT_EQ(game->tick(), 40);
  EXPECT_EQ(game->param()->time(), 40);
}

TEST(GameStartup, WithoutTheLibraryDescriptionTheLoadingPictureStays) {
  // A build's folder (the program beside the entry) with the asset list and the font, but no
  // image library.
  testing_support::TempAssets bare;
  bare.write("vestrel-program.so", "");
  bare.text(tavrin::core::FontMan::FONT_ID, fontBytes(), "FONT");
  bare.open();
  GameRun g(bare.dir().string());
  auto game = g.game();
  g.frames(30);
  EXPECT_FALSE(game->isActive());
  EXPECT_NE(game->param(), nullptr);
  EXPECT_EQ(game->param()->time(), 0);
  EXPECT_EQ(game->preload()->parent(), game.get());
}

// The window shows the first window's picture until the program's first frame replaces it: that
// frame, the first presented, is the picture again, at the screen's size.
TEST(GameStartup, TheLoadingPictureFillsTheScreen) {
  GameRun g(VESTREL_GAME_DIR, 1920, 1080);
  g.frames(1);
  EXPECT_EQ(g.run().backend().presentedFrames(), 1);
  const auto shot = g.run().backend().screenshot();
  ASSERT_EQ(shot->width(), 1920);
  auto game = g.game();
  EXPECT_DOUBLE_EQ(game->preload()->width(), 1920);
  EXPECT_DOUBLE_EQ(game->preload()->height(), 1080);
  int lit = 0;
  for (int y = 0; y < 1080; y += 54) {
    for (int x = 0; x < 1920; x += 96) lit += (shot->getPixel32(x, y) & 0xFFFFFF) != 0;
  }
  EXPECT_GT(lit, 300);  // nearly all of the screen shows the picture
}

// A browser or any other program the game starts gets none of its files.
TEST(GameStartup, TheFilesTheGameKeepsOpenAreClosedOnExec) {
  GameRun g;
  g.frames(60);  // the menu's texts are drawn and its music plays
  const auto gameFolder = std::filesystem::canonical(VESTREL_GAME_DIR).string() + "/";
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code gone;  // the listing's own descriptor, closed by now
    const auto target = std::filesystem::read_symlink(entry.path(), gone).string();
    if (gone || target.rfind(gameFolder, 0) != 0) continue;
    kept.push_back(target);
    const int fd = std::stoi(entry.path().filename().string());
    EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0) << target;
  }
  EXPECT_THAT(kept, testing::Contains(testing::HasSubstr("/music/")));
  // Read once, its faces opened from memory: no descriptor for each size drawn.
  EXPECT_THAT(kept, testing::Not(testing::Contains(testing::HasSubstr("/fonts/"))));
}

class GameFocusTest : public ::testing::Test {
 protected:
  GameRun g_;
  std::shared_ptr<tavrin::game::Game> game_;
  void SetUp() override {
    g_.frames(4);
    game_ = g_.game();
    ASSERT_TRUE(game_->isActive());
  }
};

TEST_F(GameFocusTest, LosingTheFocusInTheMenusStopsFramesAndStoresNothing) {
  g_.focus(false);
  EXPECT_FALSE(game_->isActive());
  EXPECT_EQ(game_->state(), Game::STATE_PAUSE);
  EXPECT_FALSE(std::filesystem::exists(g_.storeFile()));
  const auto time = game_->param()->time();
  g_.frames(10);
  EXPECT_EQ(game_->param()->time(), time);

  g_.frames(1, 5000);
  g_.focus(true);  // the time without focus never reaches the game
  EXPECT_TRUE(game_->isActive());
  g_.frames(1, 33);
  EXPECT_EQ(game_->tick(), 33);
}

TEST_F(GameFocusTest, LosingTheFocusWhilePlayingSuspendsAndWritesTheStore) {
  game_->setState(Game::STATE_PLAY);
  g_.focus(false);
  EXPECT_EQ(game_->state(), Game::STATE_PAUSE_TEMP);
  EXPECT_TRUE(std::filesystem::exists(g_.storeFile()));
  g_.focus(false);
  EXPECT_EQ(game_->state(), Game::STATE_PAUSE_TEMP);
  g_.focus(true);
  EXPECT_EQ(game_->state(), Game::STATE_PLAY);
  EXPECT_TRUE(game_->isActive());
}

TEST_F(GameFocusTest, ClosingTheWindowWritesTheStoreAndEndsTheFrameThere) {
  game_->setState(Game::STATE_PLAY);
  int framesAfter = 0;
  auto counting = g_.run().app().stage().addEventListener(fl::Event::ENTER_FRAME, this,
                                                          [&](fl::Event&) { ++framesAfter; });
  g_.run().input({fl::InputEvent::Kind::QUIT});
  g_.frames(1);
  EXPECT_TRUE(g_.run().app().exiting());
  EXPECT_EQ(game_->state(), Game::STATE_PAUSE_TEMP);
  EXPECT_TRUE(std::filesystem::exists(g_.storeFile()));
  // The rest of that frame would only delay the end.
  EXPECT_EQ(framesAfter, 0);
}

}  // namespace

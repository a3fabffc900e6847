// Drawing only the regions that changed gives, frame by frame, the very picture a full redraw
// gives: every theme's standing main screen, then a game fading in, a ball walking and a wave.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Tools.h"
#include "game/board/Board.h"
#include "game/rules/CellGrid.h"
#include "menu/screens/Menu.h"
#include "support/GameRun.h"

namespace {

using tavrin::game::Board;
using tavrin::game::CellGrid;
using tavrin::game::Game;
using testing_support::GameRun;

struct Recording {
  std::vector<std::vector<std::uint32_t>> frames;
  // Frames presented as regions smaller than the window.
  int partial = 0;
};

class ThemePlay {
 public:
  ThemePlay(const std::string& theme, bool regions, int width, int height)
      : g_(VESTREL_GAME_DIR, width, height), width_(width), height_(height) {
    g_.run().app().setRegionDrawing(regions);
    g_.frames(4);
    tavrin::core::Tools::seed(25);
    g_.game()->createTheme(theme);
  }

  Recording play() {
    record(20);  // the main screen standing
    auto game = g_.game();
    game->start(Game::CONTINUE_NONE);
    game->setState(Game::STATE_PLAY);
    game->menu()->setVisible(false);  // the board takes the clicks
    record(45);                       // fading in, the first wave joining
    const auto board = game->board();
    int from = -1, to = -1;
    for (int i = 0; i < CellGrid::CELL_COUNT; ++i) {
      if (board->ballOn(i) && from < 0) from = i;
      if (!board->ballOn(i) && board->cellAt(i) != nullptr) to = i;  // the last free cell
    }
    if (from < 0 || to < 0) {
      ADD_FAILURE() << "no ball to move or no free cell";
      return std::move(recording_);
    }
    click(board->cellAt(from)->localToGlobal({0, 0}));
    click(board->cellAt(to)->localToGlobal({0, 0}));
    EXPECT_TRUE(board->cells().isWalking());
    record(25);  // the walk, the next wave
    return std::move(recording_);
  }

 private:
  void record(int frames) {
    for (int i = 0; i < frames; ++i) {
      g_.frames(1);
      keep();
    }
  }
  void click(fl::Point at) {
    g_.run().click(at.x + 20, at.y + 20);
    keep();
  }
  void keep() {
    const auto shot = g_.run().backend().screenshot();
    recording_.frames.emplace_back(shot->pixels(), shot->pixels() + std::size_t(width_) * height_);
    double area = 0;
    for (const auto& r : g_.run().backend().presentedRegions()) area += r.width * r.height;
    if (area < double(width_) * height_) recording_.partial++;
  }

  GameRun g_;
  int width_, height_;
  Recording recording_;
};

void expectSamePictures(const std::string& theme, int width, int height) {
  SCOPED_TRACE(theme + " " + std::to_string(width) + "x" + std::to_string(height));
  const Recording whole = ThemePlay(theme, false, width, height).play();
  const Recording regions = ThemePlay(theme, true, width, height).play();
  EXPECT_EQ(whole.partial, 0);
  EXPECT_GT(regions.partial, 0) << "nothing was drawn by regions";
  ASSERT_EQ(whole.frames.size(), regions.frames.size());
  for (std::size_t f = 0; f < whole.frames.size(); ++f) {
    if (whole.frames[f] == regions.frames[f]) continue;
    std::size_t at = 0;
    while (whole.frames[f][at] == regions.frames[f][at]) ++at;
    ADD_FAILURE() << "frame " << f << " differs first at x " << at % width << ", y " << at / width;
  }
}

TEST(RegionDrawing, EveryThemeLooksAsWhenRedrawnWhole) {
  for (const char* theme : {"orange", "yellow", "red", "green", "purple", "blue", "cyan"}) {
    expectSamePictures(theme, 1024, 600);
  }
}

TEST(RegionDrawing, AFullHdScreenLooksAsWhenRedrawnWhole) {
  expectSamePictures("cyan", 1920, 1080);
}

}  // namespace

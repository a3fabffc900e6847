#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/Config.h"
#include "core/Param.h"
#include "core/Some.h"
#include "game/board/Board.h"
#include "game/rules/BoardLayouts.h"
#include "game/rules/CellGrid.h"
#include "game/rules/LineFinder.h"
#include "game/store/Play.h"
#include "game/themes/Theme.h"
#include "platform/input/InputEvent.h"
#include "platform/window/Application.h"
#include "platform/window/Assets.h"
#include "platform/window/Capabilities.h"
#include "platform/window/HeadlessBackend.h"

// The frame of a game that shows the most at once, drawn by the headless software renderer: a
// board full of balls from which one move has just removed four crossing lines (29 balls), with
// 29 explosions, 29 stars flying to the bottle, the bottle's level-up burst and the level-up
// banner, over the theme's stretched background. Set VESTREL_BENCH_SHOTS to a folder to keep a
// picture of it.
//
// And the frame of a game waiting for a move while the scenery drifts by less than a pixel: all
// that it costs is going over what the screen shows and finding that nothing changed.

namespace {

using tavrin::core::Config;
using tavrin::game::Board;
using tavrin::game::CellGrid;
using tavrin::game::Play;

constexpr const char* kTheme = "red";  // its board keeps the four lines through the centre whole
constexpr int kCentre = 40;
constexpr int kMover = 39;  // just above the centre, in the column through it

bool onCentreLine(int index) {
  const int column = CellGrid::column(index);
  const int row = CellGrid::row(index);
  return column == 4 || row == 4 || column == row || column + row == 8;
}

// Reds on the four lines through the empty centre, colours elsewhere that make no line.
Play busyRecord() {
  Play play = Play::newGame(tavrin::game::toNumber(Board::MODE_CLASSIC), kTheme, 4);
  const std::string_view mask = tavrin::game::BoardLayouts::mask(kTheme);
  Play::Balls balls{};
  for (int i = 0; i < CellGrid::CELL_COUNT; ++i) {
    if (mask[i] != '1' || i == kCentre) continue;
    balls[i] = onCentreLine(i) ? 1 : 2 + (CellGrid::column(i) + 2 * CellGrid::row(i)) % 6;
  }
  play.balls = balls;
  play.bottle = 20;  // half full after the level-up, so that its contents show
  return play;
}

class BusyFrame {
 public:
  BusyFrame(int width, int height) {
    fl::Capabilities::setScreenResolution(width, height);
    auto backend = std::make_unique<fl::HeadlessBackend>(true);
    backend_ = backend.get();
    app_ = std::make_unique<fl::Application>(std::move(backend),
                                             fl::WindowSettings{width, height, 30, 0, 0, "bench"});
    Config::init();
    fl::Assets::initialize(VESTREL_GAME_DIR);
    fl::Assets::loadLibrary(Config::IMGPATH, {});
    theme_ = std::make_shared<tavrin::game::themes::Theme>(
        kTheme, Config::IMGPATH + ":" + kTheme + "_png",
        Config::XMLPATH + "/themes/" + kTheme + ".xml");
    auto atlas = std::make_shared<tavrin::core::TileMan>(
        Config::IMGPATH + ":" + kTheme + "_png", Config::XMLPATH + "/themes/" + kTheme + ".xml");
    auto back = std::make_shared<tavrin::core::Some>(atlas, "back");
    back->setX(Config::CENTERX);
    back->setY(Config::CENTERY);
    back->setScaleX(Config::SCALEX);
    back->setScaleY(Config::SCALEY);
    app_->root()->addChild(back);
    back_ = back;
    frameListener_ =
        app_->stage().addEventListener(fl::Event::ENTER_FRAME, this, [this](fl::Event&) {
          param_.init(tick_, 0, 0);
          if (board_) board_->update(param_);
        });
  }
  ~BusyFrame() {
    board_ = nullptr;
    fl::Assets::reset();
  }

  // A new board, fully faded in, waiting for a move.
  void show() {
    if (board_) app_->root()->removeChild(board_);
    board_ = Board::create(busyRecord(), theme_->bottle(), "balls");
    app_->root()->addChild(board_);
    frame(1000);
  }
  // And the move that clears the lines just made.
  void prepare() {
    show();
    click(kMover);
    click(kCentre);  // one step: it lands and the lines go in this frame
    // Explosions, stars, burst and banner all under way and visible.
    for (int i = 0; i < 4; ++i) frame();
  }
  void frame(int ms = 33) {
    tick_ = ms;
    backend_->advance(ms);
    app_->frame();
  }
  // Within the whole pixels the background is drawn at.
  void driftBackground() {
    drift_ = -drift_;
    back_->setX(Config::CENTERX + drift_);
  }
  bool busy() const {
    return board_->runningBlows() == 29 && board_->flyingStars() == 29 && board_->level() == 2;
  }
  int drawCalls() const { return app_->lastDrawCalls(); }
  void saveShot(const std::string& name) const {
    if (const char* folder = std::getenv("VESTREL_BENCH_SHOTS")) {
      backend_->saveScreenshot(std::string(folder) + "/" + name + ".png");
    }
  }

 private:
  void click(int index) {
    const auto at = board_->cellAt(index)->localToGlobal({0, 0});
    for (const auto kind : {fl::InputEvent::Kind::MOUSE_MOVE, fl::InputEvent::Kind::MOUSE_DOWN,
                            fl::InputEvent::Kind::MOUSE_UP}) {
      backend_->queue({kind, at.x, at.y});
    }
    frame();
  }

  fl::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<fl::Application> app_;
  std::shared_ptr<tavrin::game::themes::Theme> theme_;
  std::shared_ptr<Board> board_;
  std::shared_ptr<tavrin::core::Some> back_;
  double drift_ = 0.25;
  tavrin::core::Param param_;
  int tick_ = 33;
  fl::ListenerRegistration frameListener_;
};

void BM_BoardBusiestFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  BusyFrame busy(width, height);
  for (auto _ : state) {
    state.PauseTiming();
    busy.prepare();
    if (!busy.busy()) {
      state.SkipWithError("the scripted move did not clear its lines");
      break;
    }
    state.ResumeTiming();
    busy.frame();  // update and draw
  }
  state.counters["draw_calls"] = busy.drawCalls();
  busy.saveShot("board_busy_" + std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(BM_BoardBusiestFrame)
    ->Args({1024, 600})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40);

void BM_BoardWaitingFrame(benchmark::State& state) {
  BusyFrame scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  scene.show();
  for (auto _ : state) {
    scene.driftBackground();
    scene.frame();
  }
  state.counters["draw_calls"] = scene.drawCalls();
}
BENCHMARK(BM_BoardWaitingFrame)->Args({1024, 600})->Unit(benchmark::kMicrosecond);

}  // namespace

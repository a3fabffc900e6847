#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Param.h"
#include "game/board/Board.h"
#include "game/store/Play.h"
#include "game/store/SaveData.h"
#include "game/themes/Theme.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Event.h"
#include "platform/input/InputEvent.h"
#include "support/BoardPicture.h"
#include "support/HeadlessRun.h"
#include "support/TempAssets.h"

namespace testing_support {

using tavrin::game::Board;

// The solid colour of a tile of the stand-in atlases below, so that a test can tell which tile
// an item shows.
inline std::uint32_t tileColor(const std::string& name) {
  return 0xFF000000u | (std::uint32_t(std::hash<std::string>{}(name)) & 0xFFFFFFu);
}

// Small stand-ins for the board atlas and every theme atlas, under the names the game asks for,
// and the sound effects of the board.
inline void writeBoardAssets(TempAssets& assets) {
  struct Tile {
    std::string name;
    int size;
  };
  const auto atlas = [&assets](const std::string& picture, const std::vector<Tile>& tiles) {
    std::string xml = "<TextureAtlas>";
    std::vector<std::pair<int, std::uint32_t>> ends;  // right edge and colour of each tile
    int x = 0;
    for (const auto& tile : tiles) {
      xml += "<SubTexture name=\"" + tile.name + ".png\" x=\"" + std::to_string(x) +
             "\" y=\"0\" width=\"" + std::to_string(tile.size) + "\" height=\"" +
             std::to_string(tile.size) + "\"/>";
      x += tile.size;
      ends.emplace_back(x, tileColor(tile.name));
    }
    assets.picture(picture, x, 100, [ends](int px, int) {
      for (const auto& [end, color] : ends) {
        if (px < end) return color;
      }
      return 0u;
    });
    return xml + "</TextureAtlas>";
  };
  namespace names = tavrin::core::assets;
  // Cells and balls at the design size; the rest small, with a banner and bottle that stand out.
  const std::map<std::string, int> sizes = {{names::board::STAR, 20},
                                            {names::board::LEVEL_UP, 100},
                                            {names::themeTile::BOTTLE, 100},
                                            {names::themeTile::CONTENTS, 100}};
  const auto tilesOf = [&sizes](const std::vector<std::string>& tileNames, int size) {
    std::vector<Tile> tiles;
    for (const auto& name : tileNames) {
      const auto found = sizes.find(name);
      tiles.push_back({name, found != sizes.end() ? found->second : size});
    }
    return tiles;
  };
  const std::string library = names::IMAGE_LIBRARY;
  assets.text(names::boardDescription(),
              atlas(library + "/board.png", tilesOf(names::boardTiles(), 60)));
  // One stand-in for every theme, without scenery: nothing the board shows needs it.
  const std::string themeXml =
      atlas(library + "/theme.png", tilesOf(names::themeBottleTiles(), 20));
  std::map<std::string, std::string> symbols = {
      {names::symbolOf(names::board::ATLAS), library + "/board.png"}};
  for (const char* id : names::THEMES) {
    assets.text(names::themeDescription(id), themeXml);
    symbols[names::symbolOf(id)] = library + "/theme.png";
  }
  assets.library(library, symbols);
  for (const char* sound : names::SOUNDS) {
    assets.sound(std::string(names::SOUND_FOLDER) + "/" + names::soundFile(sound));
  }
  assets.open();
  fl::Assets::loadLibrary(library, {});
}

// The theme of an id as the controller would make it, without its scenery.
inline std::shared_ptr<tavrin::game::themes::Theme> makeTheme(const std::string& id) {
  namespace names = tavrin::core::assets;
  return std::make_shared<tavrin::game::themes::Theme>(id, names::imageIdOf(id),
                                                       names::themeDescription(id));
}

// A game record whose balls are drawn as in BoardPicture.h ('#' and '.' hold no ball).
inline tavrin::game::Play recordFrom(int mode, int hard, const std::string& theme,
                                     const tavrin::game::BoardRows& rows) {
  auto play = tavrin::game::Play::newGame(mode, theme, hard);
  tavrin::game::Play::Balls balls{};
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      const char c = rows[row][column];
      int& ball = balls[tavrin::game::CellGrid::index(column, row)];
      if (c >= '1' && c <= '7') ball = c - '0';
      if (c >= 'a' && c <= 'g') ball = -(c - 'a' + 1);
    }
  }
  play.balls = balls;
  return play;
}

// Colours in which no two neighbours match, in any of the eight directions: a board of them holds
// no line.
inline int lineFreeColor(int index) {
  return (tavrin::game::CellGrid::column(index) + 2 * tavrin::game::CellGrid::row(index)) % 7 + 1;
}

// A board on the stage of a headless program, updated once a frame as the controller updates it.
class BoardDriver {
 public:
  explicit BoardDriver(bool render = false, int width = 1024, int height = 600)
      : run_(render, width, height) {
    tavrin::core::Config::init();
    frameListener_ =
        run_.stage().addEventListener(fl::Event::ENTER_FRAME, this, [this](fl::Event&) {
          if (!board_) return;
          param_.init(tick_, 0, 0);
          result_ = board_->update(param_);
        });
  }

  HeadlessRun& run() { return run_; }
  const std::shared_ptr<Board>& board() const { return board_; }
  // The result of the board's last update.
  Board::Outcome result() const { return result_; }

  void put(std::shared_ptr<Board> board) {
    if (board_) run_.app().root()->removeChild(board_);
    board_ = std::move(board);
    run_.app().root()->addChild(board_);
    result_ = Board::Outcome::GOES_ON;
  }

  void frames(int n, int ms = 33) {
    for (int i = 0; i < n; ++i) {
      tick_ = ms;
      run_.frames(1, ms);
    }
  }
  // Frames until the board stands and plays; false if it never does.
  bool untilPlaying(int ms = 33) {
    for (int i = 0; i < 1000 && board_->state() != Board::STATE_OK; ++i) frames(1, ms);
    return board_->state() == Board::STATE_OK;
  }

  // A mouse click at a stage point, delivered at the start of the next frame.
  void press(fl::Point stage) {
    run_.input({fl::InputEvent::Kind::MOUSE_MOVE, stage.x, stage.y});
    run_.input({fl::InputEvent::Kind::MOUSE_DOWN, stage.x, stage.y});
    run_.input({fl::InputEvent::Kind::MOUSE_UP, stage.x, stage.y});
  }
  // A click and the frame that takes it.
  void clickAt(fl::Point stage, int ms = 33) {
    press(stage);
    frames(1, ms);
  }
  void click(int index, int ms = 33) { clickAt(cellCentre(index), ms); }
  fl::Point cellCentre(int index) const { return board_->cellAt(index)->localToGlobal({0, 0}); }

 private:
  HeadlessRun run_;
  std::shared_ptr<Board> board_;
  tavrin::core::Param param_;
  int tick_ = 33;
  Board::Outcome result_ = Board::Outcome::GOES_ON;
  fl::ListenerRegistration frameListener_;
};

// Where the board's pictures and its rules disagree; empty when they agree. Every ball of the
// rules has exactly one picture on its cell, no cell shows two balls, the board shows no other
// ball, the selection and its marker follow the rules, and the rules' counts of free cells match
// the cells and balls on the screen. Cheap enough to run after every frame of a long game.
inline std::string auditBoard(const Board& board) {
  using tavrin::game::Ball;
  using tavrin::game::CellGrid;
  std::string out;
  const auto fault = [&out](const std::string& what, int index = CellGrid::NONE) {
    out += what + (index == CellGrid::NONE ? "" : " at " + std::to_string(index)) + "; ";
  };
  const auto& cells = board.cells();
  const bool walking = cells.isWalking();
  const auto selected = board.selectedBall();
  const auto standsOn = [&](const Ball& ball, int index) {
    const auto* cell = board.cellAt(index);
    return cell && ball.fxy() == index && ball.x() == cell->x() && ball.y() == cell->y() &&
           ball.parent() == &board;
  };
  int cellCount = 0, onCount = 0, newCount = 0;
  for (int i = 0; i < CellGrid::CELL_COUNT; ++i) {
    const auto on = board.ballOn(i);
    const auto small = board.ballNew(i);
    cellCount += board.cellAt(i) != nullptr;
    if (!board.cellAt(i) && (on || small)) fault("ball off the board", i);
    if ((on != nullptr) != (cells.ballOn(i) != 0)) fault("board ball picture disagrees", i);
    if ((small != nullptr) != (cells.ballNew(i) != 0)) fault("small ball picture disagrees", i);
    if (on && small) fault("two balls", i);
    if (on) {
      ++onCount;
      const bool resting = on == selected || on->scale() == 1;  // only the selected ball pulses
      if (on->color() != cells.ballOn(i) || !standsOn(*on, i) || !on->mouseEnabled() || !resting) {
        fault("board ball is not a full clickable ball of its colour on its cell", i);
      }
    }
    if (small) {
      ++newCount;
      if (small->color() != cells.ballNew(i) || !standsOn(*small, i) || small->mouseEnabled()) {
        fault("small ball is not a small ball of its colour on its cell", i);
      }
    }
  }
  const int at = cells.selected();
  if (walking) {
    if (!selected || !standsOn(*selected, at) || cells.isBusy(at)) fault("walking ball is astray");
  } else {
    if (selected != (at == CellGrid::NONE ? nullptr : board.ballOn(at)))
      fault("selection disagrees");
    if (!selected && board.marker().visible()) fault("marker shown without a selection");
  }
  // Counted from the screen: the ball pictures among the board's children.
  int ballChildren = 0;
  for (int i = 0; i < board.numChildren(); ++i) {
    const auto child = board.getChildAt(i);
    const auto* ball = dynamic_cast<const Ball*>(child.get());
    if (!ball) continue;
    ++ballChildren;
    const bool known = CellGrid::contains(ball->fxy()) &&
                       (board.ballOn(ball->fxy()) == child || board.ballNew(ball->fxy()) == child ||
                        (walking && selected == child));
    if (!known) fault("a ball is shown that the rules do not know");
  }
  if (ballChildren != onCount + newCount + (walking ? 1 : 0))
    fault("ball pictures missing from the board");
  // A cell is free unless a board ball stands on it; there is room for a new ball wherever no
  // ball of any kind is shown, and the walking ball takes the room of one cell.
  if (static_cast<int>(cells.cellsFree().count()) != cellCount - onCount)
    fault("free cells do not match the cells without a board ball");
  if (cells.numFree() != cellCount - ballChildren) fault("numFree miscounted");
  return out;
}

// The colour of the tile an item of the stand-in atlases shows.
inline std::uint32_t shownColor(const fl::DisplayObjectContainer& item) {
  const auto* bitmap = dynamic_cast<const fl::Bitmap*>(item.getChildAt(0).get());
  return bitmap && bitmap->bitmapData() ? bitmap->bitmapData()->getPixel32(0, 0) : 0;
}

}  // namespace testing_support

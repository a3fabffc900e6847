#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/Param.h"
#include "core/Some.h"
#include "core/SoundMan.h"
#include "game/board/Ball.h"
#include "game/board/BallPool.h"
#include "game/board/BlowPool.h"
#include "game/board/Bottle.h"
#include "game/board/Cell.h"
#include "game/board/StarPool.h"
#include "game/board/VestrelUp.h"
#include "game/rules/BoardCells.h"
#include "game/rules/BoardTurn.h"
#include "game/rules/CellGrid.h"
#include "game/rules/WavePlanner.h"
#include "game/store/Play.h"
#include "platform/Event.h"
#include "platform/Sprite.h"

namespace tavrin::game {

namespace themes {
class Theme;
}

// The playing field of one game: the cells of the theme's board shape with the balls on them,
// the small balls of the next wave, the selection marker, the theme's bottle, the explosions and
// stars of removed balls and the level-up banner. The rules live in BoardCells, BoardTurn,
// WavePlanner and the line and score classes; the board turns clicks and frames into their
// operations and keeps its pictures in step with them.
class Board : public core::Some {
 public:
  static constexpr int STATE_OK = 0;         // shown, and the game plays
  static constexpr int STATE_HIDE = -1;      // fading out to hidden
  static constexpr int STATE_SHOW = 1;       // fading in
  static constexpr int STATE_HIDDEN = 2;     // invisible
  static constexpr int STATE_UNDOHIDE = -2;  // fading out before an undo is applied
  static constexpr int STATE_UNDOSHOW = -3;  // fading in after an undo was applied
  static constexpr int MODE_CLASSIC = BoardTurn::MODE_CLASSIC;
  static constexpr int MODE_ACTION = BoardTurn::MODE_ACTION;
  static constexpr int MODE_TIME = BoardTurn::MODE_TIME;
  static constexpr int TURN_GAME = BoardTurn::TURN_GAME;
  static constexpr int TURN_PLAYER = BoardTurn::TURN_PLAYER;
  static constexpr int UNDO_FADE_SPEED = 4;    // an undo fades out and in four times as fast
  static constexpr double MARKER_SPIN = 0.05;  // degrees per millisecond
  // Where the small balls of a wave go in the board's display list: just above the cells.
  static inline int INDEX_CELLSGROUP = 2;

  // Builds the board of a game from its record, on the theme whose bottle it takes over, with
  // the ball style "balls", "gems" or "carved", and registers it in Globals as "board".
  static std::shared_ptr<Board> create(const Play& play, const themes::Theme& theme,
                                       const std::string& ballStyle);

  // One frame: 0 in the frame in which the game is over, 1 in every other.
  int update(const core::Param& p) override;
  // Takes the last move back, once per move.
  void undo();
  void onClick(fl::Event& event);
  void setStyle(const std::string& style);
  // Fades in from transparent.
  void show();
  // Fades out from the present opacity.
  void hide();
  // The game as a record to store; the best score first rises to the score.
  std::shared_ptr<Play> getPlay(const std::string& themeId);

  int _mode;
  int _hard;  // also the shortest line that counts
  int _score = 0;
  int _counter = 0;  // action mode: milliseconds until the next wave starts to grow
  int _level = 1;
  int _bestScore = 0;
  int _hardMult;
  int _multiScore = 1;  // line factor of the last removal
  double _multiX = 0;   // stage position of the centre of the balls last removed
  double _multiY = 0;
  BoardTurn _turn;
  int _state = STATE_SHOW;
  BoardCells _cells;
  WavePlanner _waves;
  std::shared_ptr<fl::Sprite> _cellGroup;
  std::array<std::shared_ptr<Cell>, CellGrid::CELL_COUNT> _cellAt{};
  // The pictures of the balls of _cells, by cell index.
  std::array<std::shared_ptr<Ball>, CellGrid::CELL_COUNT> _ballsOn{};
  std::array<std::shared_ptr<Ball>, CellGrid::CELL_COUNT> _ballsNew{};
  // The selected ball, and while a ball walks, the walking one (in neither map until it lands).
  std::shared_ptr<Ball> _ballSel;
  BallPool _ballsOff;
  BlowPool _blows;
  StarPool _stars;
  std::shared_ptr<Bottle> _bottle;
  double _bottleX = 0;  // the bottle in board coordinates, where the stars fly
  double _bottleY = 0;
  std::shared_ptr<core::Some> _select;  // the selection marker
  std::shared_ptr<VestrelUp> _vestrelUp;
  Play::Balls _ballsUndo{};
  int _scoreUndo = 0;
  int _isUndo = 0;  // 1 while the last move may be taken back
  int _hsMult = 1;  // fade speed: opacity per second
  core::SoundMan* _sndMan;

 private:
  Board(const Play& play, const themes::Theme& theme, const std::string& ballStyle);

  void initCells();
  // The player may move at once when the record holds a board ball.
  bool restorePlay(const Play& play);
  // Pictures for every ball of _cells: board balls on top, small balls just above the cells.
  void showBalls();
  void poolBalls();
  void threeNew();

  void fade(const core::Param& p);
  // The turn cycle or the action cycle; 0 when the game is over.
  int play(const core::Param& p);
  int turnCycle(const core::Param& p);
  int actionCycle(const core::Param& p);
  void updateSelection(const core::Param& p);
  void walkStep();
  void landWalker(int cell, int displacedTo);
  // Grows every small ball one step; true once all are full size.
  bool growWave();
  // The wave joins the board and its lines go; false when no free cell is left: the game is over.
  bool joinWave();
  void moveNew(int from, int to);

  void select(int index);
  void moveTo(int target);
  void saveUndo();
  void undoApply();
  bool checkLines();
  void ballBlow(const Ball& ball);
  // Brings _ballSel and the marker in line with the selection of _cells after it changed.
  void syncSelection();
  const Cell& cellAt(int index) const { return *_cellAt[index]; }

  fl::ListenerRegistration _clickListener;
};

}  // namespace tavrin::game

#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/AtlasShelf.h"
#include "core/Param.h"
#include "core/Some.h"
#include "core/SoundMan.h"
#include "core/TileMan.h"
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
#include "game/rules/GameMode.h"
#include "game/rules/WavePlanner.h"
#include "game/store/Play.h"
#include "platform/display/Event.h"
#include "platform/display/Sprite.h"

namespace tavrin::game {

// The playing field of one game: the cells of the theme's board shape with the balls on them,
// the small balls of the next wave, the selection marker, the theme's bottle, the explosions and
// stars of removed balls and the level-up banner. The rules live in BoardCells, BoardTurn,
// WavePlanner, BottleGauge and the line and score classes; the board turns clicks and frames
// into their operations and keeps its pictures in step with them.
class Board : public fl::Sprite {
 public:
  // What the board shows: fading in or out, standing (and playing), or hidden.
  enum class State {
    STATE_OK = 0,         // shown, and the game plays
    STATE_HIDE = -1,      // fading out to hidden
    STATE_SHOW = 1,       // fading in
    STATE_HIDDEN = 2,     // invisible
    STATE_UNDOHIDE = -2,  // fading out before an undo is applied
    STATE_UNDOSHOW = -3,  // fading in after an undo was applied
  };
  using enum State;
  using enum GameMode;
  using Turn = BoardTurn::Turn;
  using enum BoardTurn::Turn;
  // What a frame of the board tells the controller.
  enum class Outcome { GOES_ON, GAME_OVER };

  static constexpr int UNDO_FADE_SPEED = 4;    // an undo fades out and in four times as fast
  static constexpr double MARKER_SPIN = 0.05;  // degrees per millisecond

  // Builds the board of a game from its record, taking over the theme's bottle, with the ball
  // style "balls", "gems" or "carved".
  // The atlas everything on a board is cut from.
  static core::AtlasId atlas();
  static std::shared_ptr<Board> create(const Play& play, std::shared_ptr<Bottle> bottle,
                                       const std::string& ballStyle);

  // One frame; GAME_OVER in the frame in which the game ends.
  Outcome update(const core::Param& p);
  // Takes the last move back, once per move.
  void undo();
  void setStyle(const std::string& style);
  // Fades in from transparent.
  void show();
  // Fades out from the present opacity; a move held back for a growing wave is dropped.
  void hide();
  // The game as a record to store; the best score first rises to the score.
  std::shared_ptr<Play> getPlay(const std::string& themeId);

  // What the score display shows: the score, the level, and the line factor of the last
  // removal at the stage position of the centre of its balls.
  int score() const { return score_; }
  int level() const { return level_; }
  int bestScore() const { return bestScore_; }
  int hardMult() const { return hardMult_; }
  int multiScore() const { return multiScore_; }
  double multiX() const { return multiX_; }
  double multiY() const { return multiY_; }
  State state() const { return state_; }

  // Read-only views of the board's parts.
  GameMode mode() const { return mode_; }
  int hard() const { return hard_; }
  Turn turn() const { return turn_.turn(); }
  // Action mode: milliseconds until the next wave starts to grow.
  int waveCountdown() const { return counter_; }
  int waveSize() const { return waves_.howmany(); }
  const BoardCells& cells() const { return cells_; }
  const Bottle& bottle() const { return *bottle_; }
  const VestrelUp& banner() const { return *vestrelUp_; }
  const fl::Sprite& cellGroup() const { return *cellGroup_; }
  // The selection marker.
  const core::Some& marker() const { return *select_; }
  // The cell picture at an index; null off the board's shape.
  const Cell* cellAt(int index) const {
    return CellGrid::contains(index) ? cellAt_[index].get() : nullptr;
  }
  // The picture of the board ball, or of the small ball, on a cell; null when there is none.
  std::shared_ptr<const Ball> ballOn(int index) const { return ballsOn_[index]; }
  std::shared_ptr<const Ball> ballNew(int index) const { return ballsNew_[index]; }
  // The selected ball, and while a ball walks, the walking one.
  std::shared_ptr<const Ball> selectedBall() const { return ballSel_; }
  int runningBlows() const { return blows_.running(); }
  int flyingStars() const { return stars_.flying(); }

 private:
  Board(const Play& play, std::shared_ptr<Bottle> bottle, const std::string& ballStyle);

  void initCells();
  // The player may move at once when the record holds a board ball.
  bool restorePlay(const Play& play);
  // Pictures for every ball of cells_: board balls on top, small balls just above the cells.
  void showBalls();
  void poolBalls();
  void threeNew();

  // GAME_OVER when an undo gave back a time-mode bottle that has drained empty since the move.
  Outcome fade(const core::Param& p);
  // Fading out or hidden: a pause, an undo about to be applied or the end of the game.
  bool fadesOut() const {
    return state_ == STATE_HIDE || state_ == STATE_UNDOHIDE || state_ == STATE_HIDDEN;
  }
  // The turn cycle or the action cycle.
  Outcome play(const core::Param& p);
  Outcome turnCycle(const core::Param& p);
  Outcome actionCycle(const core::Param& p);
  void updateSelection(const core::Param& p);
  void walkStep();
  void landWalker(int cell, int displacedTo);
  // Grows every small ball one step; true once all are full size.
  bool growWave();
  // The wave joins the board and its lines go; false when no free cell is left: the game is over.
  bool joinWave();
  void moveNew(int from, int to);

  void onClick(fl::Event& event);
  void select(int index);
  // A free cell was clicked while a ball is selected.
  void chooseTarget(int target);
  void moveTo(int target);
  void saveUndo();
  Outcome undoApply();
  bool checkLines();
  void ballBlow(const Ball& ball);
  // Brings ballSel_ and the marker in line with the selection of cells_ after it changed.
  void syncSelection();
  const Cell& cell(int index) const { return *cellAt_[index]; }

  std::shared_ptr<core::TileMan> tm_;  // the board atlas, shared by everything on the board
  GameMode mode_;
  int hard_;  // also the shortest line that counts
  int score_ = 0;
  int counter_ = 0;  // action mode: milliseconds until the next wave starts to grow
  int level_ = 1;
  int bestScore_ = 0;
  int hardMult_;
  int multiScore_ = 1;  // line factor of the last removal
  double multiX_ = 0;   // stage position of the centre of the balls last removed
  double multiY_ = 0;
  BoardTurn turn_;
  State state_ = STATE_SHOW;
  BoardCells cells_;
  WavePlanner waves_;
  std::shared_ptr<fl::Sprite> cellGroup_;
  // Where the small balls of a wave go in the display list: just above the cells.
  int newBallsIndex_ = 0;
  std::array<std::shared_ptr<Cell>, CellGrid::CELL_COUNT> cellAt_{};
  // The pictures of the balls of cells_, by cell index.
  std::array<std::shared_ptr<Ball>, CellGrid::CELL_COUNT> ballsOn_{};
  std::array<std::shared_ptr<Ball>, CellGrid::CELL_COUNT> ballsNew_{};
  // The selected ball, and while a ball walks, the walking one (in neither map until it lands).
  std::shared_ptr<Ball> ballSel_;
  BallPool ballsOff_;
  BlowPool blows_;
  StarPool stars_;
  std::shared_ptr<Bottle> bottle_;
  double bottleX_ = 0;  // the bottle in board coordinates, where the stars fly
  double bottleY_ = 0;
  std::shared_ptr<core::Some> select_;  // the selection marker
  std::shared_ptr<VestrelUp> vestrelUp_;
  Play::Balls ballsUndo_{};
  BottleGauge::State bottleUndo_{};
  int scoreUndo_ = 0;    // the score at the undo snapshot
  bool isUndo_ = false;  // while the last move may be taken back
  int hsMult_ = 1;       // fade speed: opacity per second
  core::SoundMan* sndMan_;

  fl::ListenerRegistration clickListener_;
};

}  // namespace tavrin::game

/*
 * Builds the board of one game from a stored record and drives it frame by frame. Each frame first
 * advances the fade; while the board stands, it then runs the turn cycle (classic and time modes)
 * or the action cycle, in which the selected ball walks and waves of small balls grow and then
 * join the board. The Ball pictures in ballsOn_ and ballsNew_ mirror cells_ index for index, and
 * the walking ball is held only in ballSel_; every picture comes from BallPool and goes back to
 * it. Each move first saves an undo snapshot; the snapshot is applied only once the board has
 * faded out completely.
 */
#include "game/board/Board.h"

#include <utility>
#include <vector>

#include "core/AssetNames.h"
#include "core/Config.h"
#include "game/rules/BallsSnapshot.h"
#include "game/rules/BoardLayouts.h"
#include "game/rules/LineFinder.h"
#include "game/rules/LineScore.h"
#include "platform/input/MouseEvent.h"

namespace tavrin::game {

using core::Config;

namespace {}  // namespace

core::AtlasId Board::atlas() {
  return {Config::IMGPATH + ":board_png", Config::XMLPATH + "/board.xml"};
}

std::shared_ptr<Board> Board::create(const Play& play, std::shared_ptr<Bottle> bottle,
                                     const std::string& ballStyle) {
  return std::shared_ptr<Board>(new Board(play, std::move(bottle), ballStyle));
}

// turn_ starts as a placeholder and is rebuilt once the record shows whether the player moves
// first.
Board::Board(const Play& play, std::shared_ptr<Bottle> bottle, const std::string& ballStyle)
    : tm_(core::AtlasShelf::shared().take(atlas())),
      mode_(toGameMode(play.mode)),
      hard_(play.hard),
      hardMult_(LineScore::hardMult(play.hard)),
      turn_(mode_, false),
      cells_(BoardLayouts::cells(play.theme)),
      waves_(mode_, play.hard),
      ballsOff_(tm_, ballStyle),
      blows_(tm_, *this),
      stars_(tm_, *this),
      bottle_(std::move(bottle)),
      sndMan_(&core::SoundMan::self()) {
  setX(Config::BOARD.x * Config::WIDTH);
  setY(Config::BOARD.y * Config::HEIGHT);
  // The banner is given the board's stage position, so setX and setY must come first.
  vestrelUp_ = std::make_shared<VestrelUp>(tm_, x(), y());
  addChild(vestrelUp_);
  // The cells have to exist before restorePlay, because showBalls places each ball through
  // cell(index), which dereferences cellAt_.
  initCells();

  const bool playerFirst = restorePlay(play);
  // A record of small balls only is a wave that has yet to join.
  if (!playerFirst && cells_.newCells().empty()) threeNew();
  turn_ = BoardTurn(mode_, playerFirst);

  // The bottle keeps its place on the screen inside the scaled board.
  bottleX_ = (bottle_->x() - x()) / Config::SCALE;
  bottleY_ = (bottle_->y() - y()) / Config::SCALE;
  bottle_->setX(bottleX_);
  bottle_->setY(bottleY_);
  addChild(bottle_);

  // Added after the bottle, so the marker is drawn above it and above the balls restored so far.
  select_ = std::make_shared<core::Some>(tm_, core::assets::board::SELECT);
  select_->setVisible(false);
  addChild(select_);

  setScaleX(Config::SCALE);
  setScaleY(Config::SCALE);
  // Together with the initial STATE_SHOW, this makes the board fade in from transparent.
  setAlpha(0);
  clickListener_ =
      addEventListener(fl::MouseEvent::CLICK, this, [this](fl::Event& event) { onClick(event); });
}

void Board::initCells() {
  cellGroup_ = std::make_shared<fl::Sprite>();
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (!cells_.hasCell(index)) continue;
    cellAt_[index] = std::make_shared<Cell>(tm_, core::assets::board::CELL, CellGrid::column(index),
                                            CellGrid::row(index));
    cellGroup_->addChild(cellAt_[index]);
  }
  addChild(cellGroup_);
  // Small balls are inserted at this index, so they sit above the cells and below board balls,
  // which are appended with addChild.
  newBallsIndex_ = getChildIndex(cellGroup_.get()) + 1;
}

bool Board::restorePlay(const Play& play) {
  bottle_->init(play.bottle, play.level, mode_, play.timerTop);
  score_ = play.score;
  bestScore_ = play.bestScore;
  level_ = play.level;
  // A record without balls is a new game, and the player does not move first.
  if (!play.balls) return false;
  const bool playerFirst = BallsSnapshot::restore(cells_, *play.balls);
  showBalls();
  return playerFirst;
}

void Board::showBalls() {
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (const int color = cells_.ballOn(index)) {
      ballsOn_[index] = ballsOff_.take(color, cell(index));
      // A restored board ball is shown at full size and takes clicks; a small ball keeps the small
      // scale that take gave it.
      ballsOn_[index]->gmo();
      addChild(ballsOn_[index]);
    } else if (const int small = cells_.ballNew(index)) {
      ballsNew_[index] = ballsOff_.take(small, cell(index));
      addChildAt(ballsNew_[index], newBallsIndex_);
    }
  }
}

void Board::poolBalls() {
  // While a ball walks it is in neither array, so it has to be returned here; otherwise it is in
  // ballsOn_ and is returned by the loop below.
  if (cells_.isWalking()) ballsOff_.give(ballSel_);
  ballSel_ = nullptr;
  for (auto* balls : {&ballsOn_, &ballsNew_}) {
    for (auto& ball : *balls) {
      if (ball) ballsOff_.give(std::exchange(ball, nullptr));
    }
  }
}

void Board::threeNew() {
  // Each returned index already holds a small ball colour in cells_, and that colour is read back
  // for its picture.
  for (const int index : waves_.threeNew(cells_, level_)) {
    ballsNew_[index] = ballsOff_.take(cells_.ballNew(index), cell(index));
    addChildAt(ballsNew_[index], newBallsIndex_);
  }
}

Board::Outcome Board::update(const core::Param& p) {
  bottle_->update(p);
  // The fade can end the game when an applied undo restores a bottle that has run dry.
  if (fade(p) == Outcome::GAME_OVER) return Outcome::GAME_OVER;
  if (state_ == STATE_OK) {
    // The bottle runs twice as fast while the game plays.
    bottle_->update(p);
    if (play(p) == Outcome::GAME_OVER) return Outcome::GAME_OVER;
  }
  // Explosions, stars and the banner keep running while the board fades or is hidden.
  blows_.update(p.tick());
  stars_.update(p);
  vestrelUp_->update(p);
  return Outcome::GOES_ON;
}

Board::Outcome Board::fade(const core::Param& p) {
  switch (state_) {
    case STATE_SHOW:
    case STATE_UNDOSHOW:
      // UNDO_FADE_SPEED makes an undo fade four times as fast; hsMult_ goes back to 1 at full
      // opacity, so the next show runs at normal speed.
      setAlpha(alpha() + hsMult_ * p.rtick());
      bottle_->updateMask();
      if (alpha() >= 1) {
        hsMult_ = 1;
        setAlpha(1);
        state_ = STATE_OK;
      }
      break;
    case STATE_HIDE:
    case STATE_UNDOHIDE:
      setAlpha(alpha() - hsMult_ * p.rtick());
      bottle_->updateMask();
      if (alpha() <= 0) {
        setVisible(false);
        // The undo is applied only at full transparency, so the board changes while it cannot be
        // seen; show() resets the alpha, and the state is then set to STATE_UNDOSHOW.
        if (state_ == STATE_HIDE) {
          state_ = STATE_HIDDEN;
        } else {
          const Outcome outcome = undoApply();
          show();
          state_ = STATE_UNDOSHOW;
          return outcome;
        }
      }
      break;
    default:
      break;
  }
  return Outcome::GOES_ON;
}

Board::Outcome Board::play(const core::Param& p) {
  switch (mode_) {
    case MODE_CLASSIC:
    case MODE_TIME:
      return turnCycle(p);
    case MODE_ACTION:
      return actionCycle(p);
  }
  return Outcome::GOES_ON;
}

Board::Outcome Board::turnCycle(const core::Param& p) {
  if (turn_.turn() == TURN_PLAYER) {
    updateSelection(p);
    walkStep();
  } else if (growWave() && !joinWave()) {
    return Outcome::GAME_OVER;
  }
  // The time mode drains whoever's turn it is.
  if (mode_ == MODE_TIME && bottle_->drainRunsDry(p)) return Outcome::GAME_OVER;
  return Outcome::GOES_ON;
}

Board::Outcome Board::actionCycle(const core::Param& p) {
  updateSelection(p);
  walkStep();
  // When the countdown reaches zero the wave grows every frame; joinWave then resets the counter,
  // so it may stay at or below zero for several frames.
  counter_ -= p.tick();
  if (counter_ > 0) return Outcome::GOES_ON;
  return growWave() && !joinWave() ? Outcome::GAME_OVER : Outcome::GOES_ON;
}

void Board::updateSelection(const core::Param& p) {
  if (!ballSel_) return;
  ballSel_->update(p);
  // With a 16 ms tick the marker turns 0.05 × 16 = 0.8 degrees per frame.
  select_->setRotation(select_->rotation() + MARKER_SPIN * p.tick());
}

void Board::walkStep() {
  const BoardCells::Step step = cells_.step();
  switch (step.kind) {
    case BoardCells::StepKind::IDLE:
      return;
    case BoardCells::StepKind::MOVED:
      ballSel_->move(cell(step.cell));
      return;
    case BoardCells::StepKind::LANDED: {
      ballSel_->move(cell(step.cell));
      // The walker is placed in ballsOn_ and a small ball that stood on the landing cell is moved
      // aside before lines are checked; the turn then learns whether a line went.
      landWalker(step.cell, step.displacedTo);
      const bool removed = checkLines();
      turn_.landed(removed, cells_.hasBallsOn());
      syncSelection();
      return;
    }
    case BoardCells::StepKind::BLOCKED:
      // The next cell was taken by a wave: the ball comes down where it stands, its lines go,
      // and if it is still there it walks on around the new ball.
      landWalker(step.cell, step.displacedTo);
      checkLines();
      // When the walk resumes, the ball leaves this cell again, so its slot in ballsOn_ is
      // cleared.
      if (cells_.resumeWalk(step.target)) ballsOn_[step.cell] = nullptr;
      syncSelection();
      return;
  }
}

void Board::landWalker(int cell, int displacedTo) {
  ballSel_->land();
  ballsOn_[cell] = ballSel_;
  moveNew(cell, displacedTo);
}

bool Board::growWave() {
  bool grown = true;
  for (const auto& ball : ballsNew_) {
    // grow() comes first in the expression so that every ball grows each frame, even after one has
    // been found not yet full size.
    if (ball) grown = ball->grow() && grown;
  }
  return grown;
}

bool Board::joinWave() {
  const BoardCells::Join join = cells_.joinWave();
  // A small ball pushed off by the join is moved, or pooled when the target is NONE.
  if (join.displacedFrom != CellGrid::NONE) moveNew(join.displacedFrom, join.displacedTo);
  for (const int index : join.joined) {
    // The grown picture moves from the small-ball array to the board-ball array and starts taking
    // clicks.
    ballsOn_[index] = std::exchange(ballsNew_[index], nullptr);
    ballsOn_[index]->setMouseEnabled(true);
  }
  if (!turn_.turnBased()) counter_ = bottle_->gauge().waveInterval();
  // Lines are checked before free cells are counted, so a join that completes a line can free room
  // for the next wave.
  checkLines();
  if (cells_.numFree() == 0) return false;
  threeNew();
  turn_.waveJoined(cells_.hasBallsOn());
  // A move chosen while the wave grew starts now, unless its ball went with a line; a target
  // that the wave took gives "nomove".
  if (const auto held = turn_.takeHeldMove(); held && ballSel_) moveTo(*held);
  return true;
}

void Board::moveNew(int from, int to) {
  auto ball = std::exchange(ballsNew_[from], nullptr);
  if (!ball) return;
  // NONE means the displaced small ball has nowhere to go, so it returns to the pool.
  if (to == CellGrid::NONE) {
    ballsOff_.give(ball);
    return;
  }
  ball->move(cell(to));
  ballsNew_[to] = std::move(ball);
}

void Board::onClick(fl::Event& event) {
  // Only a walk holds clicks back: a ball may be chosen while the board fades or a wave grows.
  if (cells_.isWalking()) return;
  auto* target = event.target();
  // A ball click selects that ball's cell; a cell click counts only when a ball is selected and
  // the cell is free.
  if (const auto* ball = dynamic_cast<const Ball*>(target)) {
    select(ball->fxy());
  } else if (const auto* cell = dynamic_cast<const Cell*>(target)) {
    if (ballSel_ && cells_.isFree(cell->fxy())) chooseTarget(cell->fxy());
  }
}

void Board::select(int index) {
  turn_.dropHeldMove();
  if (ballSel_) ballSel_->unselect();
  cells_.select(index);
  syncSelection();
  // If cells_ leaves nothing selected, ballSel_ is null and the marker stays hidden.
  if (!ballSel_) return;
  ballSel_->select();
  select_->setX(ballSel_->x());
  select_->setY(ballSel_->y());
  select_->setVisible(true);
  sndMan_->playSound(core::assets::sound::SELECT);
}

void Board::chooseTarget(int target) {
  // A board on its way out starts no move: the end of the game, a pause that stores it, an
  // undo whose snapshot is about to be applied.
  if (fadesOut()) return;
  // While a turn-based wave grows, the move is held and later started by joinWave.
  if (turn_.movesWait()) {
    turn_.holdMove(target);
  } else {
    moveTo(target);
  }
}

void Board::moveTo(int target) {
  const std::vector<int> walk = cells_.findPathTo(target);
  // With no path the selection stays, so the player can choose another cell.
  if (walk.empty()) {
    sndMan_->playSound(core::assets::sound::NO_MOVE);
    return;
  }
  ballSel_->unselect();
  // The snapshot is taken before fly(), so it holds the ball on its starting cell.
  saveUndo();
  cells_.fly(walk);
  ballsOn_[cells_.walkStart()] = nullptr;
  select_->setVisible(false);
  sndMan_->playSound(core::assets::sound::MOVE);
}

void Board::syncSelection() {
  if (cells_.isWalking()) return;
  const int index = cells_.selected();
  auto selected = index == CellGrid::NONE ? nullptr : ballsOn_[index];
  // A ball that remains selected is not unselected, so its pulse goes on.
  if (ballSel_ && ballSel_ != selected) ballSel_->unselect();
  ballSel_ = std::move(selected);
  if (!ballSel_) select_->setVisible(false);
}

bool Board::checkLines() {
  const std::vector<int> removed = LineFinder::find(cells_.ballsOn(), hard_);
  if (removed.empty()) return false;
  double sumX = 0;
  double sumY = 0;
  for (const int index : removed) {
    // The exchanged pointer keeps the ball alive after it is given to the pool, so ballBlow can
    // still read its position.
    const auto ball = std::exchange(ballsOn_[index], nullptr);
    sumX += ball->x() * Config::SCALE;
    sumY += ball->y() * Config::SCALE;
    ballsOff_.give(ball);
    ballBlow(*ball);
  }
  cells_.removeBalls(removed);

  const int count = static_cast<int>(removed.size());
  // The centre is the mean of the scaled positions plus the board origin: balls at x 0 and 40 at
  // scale 1 on a board at x 100 give 120.
  multiX_ = sumX / count + x();
  multiY_ = sumY / count + y();
  multiScore_ = LineScore::multiScore(count, hard_);
  // Scored at the level from before the removal.
  score_ += LineScore::points(hard_, level_, count);
  if (bottle_->fill(count)) vestrelUp_->up();
  // The level is read only after fill(), so the next removal scores at the new level.
  level_ = bottle_->gauge().level();
  sndMan_->playSound(core::assets::sound::LINE);
  // The selected ball may have gone with the line.
  syncSelection();
  return true;
}

void Board::ballBlow(const Ball& ball) {
  blows_.blow(ball.x(), ball.y());
  stars_.launch(ball.x(), ball.y(), bottleX_, bottleY_);
}

void Board::saveUndo() {
  scoreUndo_ = score_;
  bottleUndo_ = bottle_->gauge().state();
  ballsUndo_ = BallsSnapshot::capture(cells_);
  isUndo_ = true;
}

void Board::undo() {
  // isUndo_ is cleared whether or not an undo ran, so each move can be taken back at most once.
  if (isUndo_) {
    hsMult_ = UNDO_FADE_SPEED;
    state_ = STATE_UNDOHIDE;
    turn_.undone();
  }
  isUndo_ = false;
}

Board::Outcome Board::undoApply() {
  const bool ranDry = bottle_->restore(bottleUndo_);
  level_ = bottle_->gauge().level();
  score_ = scoreUndo_;
  // Balls are pooled before cells_.clear(), because poolBalls asks cells_ whether a ball is
  // walking in order to find the walker.
  poolBalls();
  cells_.clear();
  BallsSnapshot::restore(cells_, ballsUndo_);
  showBalls();
  select_->setVisible(false);
  return ranDry ? Outcome::GAME_OVER : Outcome::GOES_ON;
}

std::shared_ptr<Play> Board::getPlay(const std::string& themeId) {
  if (score_ > bestScore_) bestScore_ = score_;
  // A fresh record for the same mode, theme and hardness, whose fields are then filled from the
  // running game.
  auto play = std::make_shared<Play>(Play::newGame(toNumber(mode_), themeId, hard_));
  play->score = score_;
  play->level = level_;
  play->bestScore = bestScore_;
  play->bottle = bottle_->gauge().fillAmount();
  play->timerTop = bottle_->gauge().drainInterval();
  play->balls = BallsSnapshot::capture(cells_);
  return play;
}

void Board::setStyle(const std::string& style) {
  ballsOff_.setStyle(style);
  for (const auto* balls : {&ballsOn_, &ballsNew_}) {
    for (const auto& ball : *balls) {
      if (ball) ball->updateStyle(style);
    }
  }
  // A walk cut short by a pause is in neither map.
  if (cells_.isWalking()) ballSel_->updateStyle(style);
}

void Board::show() {
  setAlpha(0);
  setVisible(true);
  state_ = STATE_SHOW;
}

void Board::hide() {
  state_ = STATE_HIDE;
  // A move held for a growing wave is dropped, so it cannot start after the board has faded out.
  turn_.dropHeldMove();
}

}  // namespace tavrin::game

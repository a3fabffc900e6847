#include "game/board/Board.h"

#include <utility>
#include <vector>

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "game/rules/BallsSnapshot.h"
#include "game/rules/BoardLayouts.h"
#include "game/rules/LineFinder.h"
#include "game/rules/LineScore.h"
#include "game/themes/Theme.h"
#include "platform/MouseEvent.h"

namespace tavrin::game {

using core::Config;

namespace {

std::shared_ptr<core::TileMan> boardAtlas() {
  return std::make_shared<core::TileMan>(Config::IMGPATH + ":board_png",
                                         Config::XMLPATH + "/board.xml");
}

}  // namespace

std::shared_ptr<Board> Board::create(const Play& play, const themes::Theme& theme,
                                     const std::string& ballStyle) {
  std::shared_ptr<Board> board(new Board(play, theme, ballStyle));
  core::Globals::setWeak("board", board);
  return board;
}

Board::Board(const Play& play, const themes::Theme& theme, const std::string& ballStyle)
    : _tm(boardAtlas()),
      _mode(toGameMode(play.mode)),
      _hard(play.hard),
      _hardMult(LineScore::hardMult(play.hard)),
      _turn(_mode, false),
      _cells(BoardLayouts::cells(play.theme)),
      _waves(_mode, play.hard),
      _ballsOff(_tm, ballStyle),
      _blows(_tm, *this),
      _stars(_tm, *this),
      _bottle(theme._bottle),
      _sndMan(&core::SoundMan::self()) {
  setX(Config::BOARD.x * Config::WIDTH);
  setY(Config::BOARD.y * Config::HEIGHT);
  _vestrelUp = std::make_shared<VestrelUp>(_tm, x(), y());
  addChild(_vestrelUp);
  initCells();

  const bool playerFirst = restorePlay(play);
  // A record of small balls only is a wave that has yet to join.
  if (!playerFirst && _cells.newCells().empty()) threeNew();
  _turn = BoardTurn(_mode, playerFirst);

  // The bottle keeps its place on the screen inside the scaled board.
  _bottleX = (_bottle->x() - x()) / Config::SCALE;
  _bottleY = (_bottle->y() - y()) / Config::SCALE;
  _bottle->setX(_bottleX);
  _bottle->setY(_bottleY);
  addChild(_bottle);

  _select = std::make_shared<core::Some>(_tm, core::assets::board::SELECT);
  _select->setVisible(false);
  addChild(_select);

  setScaleX(Config::SCALE);
  setScaleY(Config::SCALE);
  setAlpha(0);
  _clickListener =
      addEventListener(fl::MouseEvent::CLICK, this, [this](fl::Event& event) { onClick(event); });
}

void Board::initCells() {
  _cellGroup = std::make_shared<fl::Sprite>();
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (!_cells.hasCell(index)) continue;
    _cellAt[index] = std::make_shared<Cell>(_tm, core::assets::board::CELL, CellGrid::column(index),
                                            CellGrid::row(index));
    _cellGroup->addChild(_cellAt[index]);
  }
  addChild(_cellGroup);
  _newBallsIndex = getChildIndex(_cellGroup.get()) + 1;
}

bool Board::restorePlay(const Play& play) {
  _bottle->init(play.bottle, play.level, _mode, play.timerTop);
  _score = play.score;
  _bestScore = play.bestScore;
  _level = play.level;
  if (!play.balls) return false;
  const bool playerFirst = BallsSnapshot::restore(_cells, *play.balls);
  showBalls();
  return playerFirst;
}

void Board::showBalls() {
  for (int index = 0; index < CellGrid::CELL_COUNT; ++index) {
    if (const int color = _cells.ballOn(index)) {
      _ballsOn[index] = _ballsOff.take(color, cell(index));
      _ballsOn[index]->gmo();
      addChild(_ballsOn[index]);
    } else if (const int small = _cells.ballNew(index)) {
      _ballsNew[index] = _ballsOff.take(small, cell(index));
      addChildAt(_ballsNew[index], _newBallsIndex);
    }
  }
}

void Board::poolBalls() {
  if (_cells.isWalking()) _ballsOff.give(_ballSel);
  _ballSel = nullptr;
  for (auto* balls : {&_ballsOn, &_ballsNew}) {
    for (auto& ball : *balls) {
      if (ball) _ballsOff.give(std::exchange(ball, nullptr));
    }
  }
}

void Board::threeNew() {
  for (const int index : _waves.threeNew(_cells, _level)) {
    _ballsNew[index] = _ballsOff.take(_cells.ballNew(index), cell(index));
    addChildAt(_ballsNew[index], _newBallsIndex);
  }
}

Board::Outcome Board::update(const core::Param& p) {
  _bottle->update(p);
  if (fade(p) == Outcome::kGameOver) return Outcome::kGameOver;
  if (_state == STATE_OK) {
    // The bottle runs twice as fast while the game plays.
    _bottle->update(p);
    if (play(p) == Outcome::kGameOver) return Outcome::kGameOver;
  }
  _blows.update(p._tick);
  _stars.update(p);
  _vestrelUp->update(p);
  return Outcome::kGoesOn;
}

Board::Outcome Board::fade(const core::Param& p) {
  switch (_state) {
    case STATE_SHOW:
    case STATE_UNDOSHOW:
      setAlpha(alpha() + _hsMult * p._rtick);
      _bottle->updateMask();
      if (alpha() >= 1) {
        _hsMult = 1;
        setAlpha(1);
        _state = STATE_OK;
      }
      break;
    case STATE_HIDE:
    case STATE_UNDOHIDE:
      setAlpha(alpha() - _hsMult * p._rtick);
      _bottle->updateMask();
      if (alpha() <= 0) {
        setVisible(false);
        if (_state == STATE_HIDE) {
          _state = STATE_HIDDEN;
        } else {
          const Outcome outcome = undoApply();
          show();
          _state = STATE_UNDOSHOW;
          return outcome;
        }
      }
      break;
    default:
      break;
  }
  return Outcome::kGoesOn;
}

Board::Outcome Board::play(const core::Param& p) {
  switch (_mode) {
    case MODE_CLASSIC:
    case MODE_TIME:
      return turnCycle(p);
    case MODE_ACTION:
      return actionCycle(p);
  }
  return Outcome::kGoesOn;
}

Board::Outcome Board::turnCycle(const core::Param& p) {
  if (_turn.turn() == TURN_PLAYER) {
    updateSelection(p);
    walkStep();
  } else if (growWave() && !joinWave()) {
    return Outcome::kGameOver;
  }
  // The time mode drains whoever's turn it is.
  if (_mode == MODE_TIME && _bottle->drainRunsDry(p)) return Outcome::kGameOver;
  return Outcome::kGoesOn;
}

Board::Outcome Board::actionCycle(const core::Param& p) {
  updateSelection(p);
  walkStep();
  _counter -= p._tick;
  if (_counter > 0) return Outcome::kGoesOn;
  return growWave() && !joinWave() ? Outcome::kGameOver : Outcome::kGoesOn;
}

void Board::updateSelection(const core::Param& p) {
  if (!_ballSel) return;
  _ballSel->update(p);
  _select->setRotation(_select->rotation() + MARKER_SPIN * p._tick);
}

void Board::walkStep() {
  const BoardCells::Step step = _cells.step();
  switch (step.kind) {
    case BoardCells::StepKind::kIdle:
      return;
    case BoardCells::StepKind::kMoved:
      _ballSel->move(cell(step.cell));
      return;
    case BoardCells::StepKind::kLanded: {
      _ballSel->move(cell(step.cell));
      landWalker(step.cell, step.displacedTo);
      const bool removed = checkLines();
      _turn.landed(removed, _cells.hasBallsOn());
      syncSelection();
      return;
    }
    case BoardCells::StepKind::kBlocked:
      // The next cell was taken by a wave: the ball comes down where it stands, its lines go,
      // and if it is still there it walks on around the new ball.
      landWalker(step.cell, step.displacedTo);
      checkLines();
      if (_cells.resumeWalk(step.target)) _ballsOn[step.cell] = nullptr;
      syncSelection();
      return;
  }
}

void Board::landWalker(int cell, int displacedTo) {
  _ballSel->land();
  _ballsOn[cell] = _ballSel;
  moveNew(cell, displacedTo);
}

bool Board::growWave() {
  bool grown = true;
  for (const auto& ball : _ballsNew) {
    if (ball) grown = ball->grow() && grown;
  }
  return grown;
}

bool Board::joinWave() {
  const BoardCells::Join join = _cells.joinWave();
  if (join.displacedFrom != CellGrid::NONE) moveNew(join.displacedFrom, join.displacedTo);
  for (const int index : join.joined) {
    _ballsOn[index] = std::exchange(_ballsNew[index], nullptr);
    _ballsOn[index]->setMouseEnabled(true);
  }
  if (!_turn.turnBased()) _counter = _bottle->gauge().waveInterval();
  checkLines();
  if (_cells.numFree() == 0) return false;
  threeNew();
  _turn.waveJoined(_cells.hasBallsOn());
  // A move chosen while the wave grew starts now, unless its ball went with a line; a target
  // that the wave took gives "nomove".
  if (const auto held = _turn.takeHeldMove(); held && _ballSel) moveTo(*held);
  return true;
}

void Board::moveNew(int from, int to) {
  auto ball = std::exchange(_ballsNew[from], nullptr);
  if (!ball) return;
  if (to == CellGrid::NONE) {
    _ballsOff.give(ball);
    return;
  }
  ball->move(cell(to));
  _ballsNew[to] = std::move(ball);
}

void Board::onClick(fl::Event& event) {
  // Only a walk holds clicks back: a ball may be chosen while the board fades or a wave grows.
  if (_cells.isWalking()) return;
  auto* target = event.target();
  if (const auto* ball = dynamic_cast<const Ball*>(target)) {
    select(ball->_fxy);
  } else if (const auto* cell = dynamic_cast<const Cell*>(target)) {
    if (_ballSel && _cells.isFree(cell->_fxy)) chooseTarget(cell->_fxy);
  }
}

void Board::select(int index) {
  _turn.dropHeldMove();
  if (_ballSel) _ballSel->unselect();
  _cells.select(index);
  syncSelection();
  if (!_ballSel) return;
  _ballSel->select();
  _select->setX(_ballSel->x());
  _select->setY(_ballSel->y());
  _select->setVisible(true);
  _sndMan->playSound(core::assets::sound::SELECT);
}

void Board::chooseTarget(int target) {
  // A board on its way out starts no move: the end of the game, a pause that stores it, an
  // undo whose snapshot is about to be applied.
  if (fadesOut()) return;
  if (_turn.movesWait()) {
    _turn.holdMove(target);
  } else {
    moveTo(target);
  }
}

void Board::moveTo(int target) {
  const std::vector<int> walk = _cells.findPathTo(target);
  if (walk.empty()) {
    _sndMan->playSound(core::assets::sound::NO_MOVE);
    return;
  }
  _ballSel->unselect();
  saveUndo();
  _cells.fly(walk);
  _ballsOn[_cells.walkStart()] = nullptr;
  _select->setVisible(false);
  _sndMan->playSound(core::assets::sound::MOVE);
}

void Board::syncSelection() {
  if (_cells.isWalking()) return;
  const int index = _cells.selected();
  auto selected = index == CellGrid::NONE ? nullptr : _ballsOn[index];
  if (_ballSel && _ballSel != selected) _ballSel->unselect();
  _ballSel = std::move(selected);
  if (!_ballSel) _select->setVisible(false);
}

bool Board::checkLines() {
  const std::vector<int> removed = LineFinder::find(_cells.ballsOn(), _hard);
  if (removed.empty()) return false;
  double sumX = 0;
  double sumY = 0;
  for (const int index : removed) {
    const auto ball = std::exchange(_ballsOn[index], nullptr);
    sumX += ball->x() * Config::SCALE;
    sumY += ball->y() * Config::SCALE;
    _ballsOff.give(ball);
    ballBlow(*ball);
  }
  _cells.removeBalls(removed);

  const int count = static_cast<int>(removed.size());
  _multiX = sumX / count + x();
  _multiY = sumY / count + y();
  _multiScore = LineScore::multiScore(count, _hard);
  // Scored at the level from before the removal.
  _score += LineScore::points(_hard, _level, count);
  if (_bottle->fill(count)) _vestrelUp->up();
  _level = _bottle->gauge().level();
  _sndMan->playSound(core::assets::sound::LINE);
  syncSelection();
  return true;
}

void Board::ballBlow(const Ball& ball) {
  _blows.blow(ball.x(), ball.y());
  _stars.launch(ball.x(), ball.y(), _bottleX, _bottleY);
}

void Board::saveUndo() {
  _scoreUndo = _score;
  _bottleUndo = _bottle->gauge().state();
  _ballsUndo = BallsSnapshot::capture(_cells);
  _isUndo = true;
}

void Board::undo() {
  if (_isUndo) {
    _hsMult = UNDO_FADE_SPEED;
    _state = STATE_UNDOHIDE;
    _turn.undone();
  }
  _isUndo = false;
}

Board::Outcome Board::undoApply() {
  const bool ranDry = _bottle->restore(_bottleUndo);
  _level = _bottle->gauge().level();
  _score = _scoreUndo;
  poolBalls();
  _cells.clear();
  BallsSnapshot::restore(_cells, _ballsUndo);
  showBalls();
  _select->setVisible(false);
  return ranDry ? Outcome::kGameOver : Outcome::kGoesOn;
}

std::shared_ptr<Play> Board::getPlay(const std::string& themeId) {
  if (_score > _bestScore) _bestScore = _score;
  auto play = std::make_shared<Play>(Play::newGame(toNumber(_mode), themeId, _hard));
  play->score = _score;
  play->level = _level;
  play->bestScore = _bestScore;
  play->bottle = _bottle->gauge().fillAmount();
  play->timerTop = _bottle->gauge().drainInterval();
  play->balls = BallsSnapshot::capture(_cells);
  return play;
}

void Board::setStyle(const std::string& style) {
  _ballsOff.setStyle(style);
  for (const auto* balls : {&_ballsOn, &_ballsNew}) {
    for (const auto& ball : *balls) {
      if (ball) ball->updateStyle(style);
    }
  }
  // A walk cut short by a pause is in neither map.
  if (_cells.isWalking()) _ballSel->updateStyle(style);
}

void Board::show() {
  setAlpha(0);
  setVisible(true);
  _state = STATE_SHOW;
}

void Board::hide() {
  _state = STATE_HIDE;
  _turn.dropHeldMove();
}

}  // namespace tavrin::game

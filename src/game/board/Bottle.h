#pragma once

#include <array>
#include <memory>

#include "core/Param.h"
#include "core/Some.h"
#include "menu/Text.h"

namespace tavrin::game {

// The level gauge of a game: a bottle that fills with the removed balls. A full bottle raises the
// level and shows a burst of stars with "Level up!". It also keeps two mode rules: the interval
// between waves in the action mode, and the drain of the time mode, which ends the game when the
// bottle runs empty.
class Bottle : public core::Some {
 public:
  static constexpr int TIMER_FILL = 90;     // milliseconds per unit by which the shown amount rises
  static constexpr int TOP_PER_LEVEL = 25;  // capacity per level, classic and action modes
  static constexpr int TOP_TIME = 100;      // capacity of every level in the time mode
  static constexpr int TIMER_TOP_START = 2500;
  static constexpr int TIMER_TOP_MIN = 300;  // a fill shortens the drain interval only above this
  static constexpr int STAR_COUNT = 7;
  static constexpr int LEVELUP_DONE = STAR_COUNT + 1;  // every star at the end of its fade
  static constexpr double LEVELUP_TEXT_SIZE = 52;      // design pixels at SCALE 1
  // Milliseconds between two waves in the action mode, by level; the last entry holds beyond.
  static constexpr std::array<int, 22> _counters = {0,    4000, 3800, 3600, 3400, 3200, 3000, 2800,
                                                    2600, 2400, 2200, 2000, 1900, 1800, 1700, 1600,
                                                    1500, 1400, 1300, 1200, 1100, 1000};

  // tm: the theme's atlas, with the tiles "bottle", "vestrel" and "star0" to "star6".
  explicit Bottle(std::shared_ptr<core::TileMan> tm);

  // Prepares the bottle for a game, new or stored, and places it on the stage.
  void init(int fill, int level, int mode, int timerTop);
  // Adds n removed balls. Returns the level, negated when this fill raised it.
  int fill(int n);
  // One frame of the time mode's drain; false once the bottle has run empty.
  bool empty(const core::Param& p);
  // Takes the last fill back; returns the level.
  int undo();
  void resetUndo() { _scoreUndo = 0; }
  // Capacity and wave interval of the current level and mode.
  void reset();
  // Starts the burst of stars and text, and its sound.
  void levelup();
  // Moves the shown amount toward the fill and steps the burst; returns 1.
  int update(const core::Param& p) override;
  void updateMask() { _vestrel->setAlpha(1); }

  int _fill = 0;             // amount in the bottle, in removed balls
  int _fillCur = 0;          // amount shown; follows _fill
  int _top = TOP_PER_LEVEL;  // capacity of the current level, never 0
  int _counter = _counters[1];
  int _timer = TIMER_TOP_START;     // time mode: milliseconds to the next drain step
  int _timerTop = TIMER_TOP_START;  // time mode: milliseconds between two drain steps
  int _level = 1;                   // never below 1
  int _timerFill = TIMER_FILL;
  int _mode = 0;  // 0 until init
  // The contents picture, shown from the bottom up to the fill through the mask bitmap (_bmp).
  std::shared_ptr<core::Some> _vestrel;
  double _maskPos = 0;      // y of the mask's top edge when the bottle shows nothing
  double _maskhHeight = 0;  // distance the mask travels from empty to full
  std::array<std::shared_ptr<core::Some>, STAR_COUNT> _stars;
  std::shared_ptr<menu::Text> _levelupTxt;  // "Level up!", centred over the bottle
  double _width = 0;
  double _height = 0;
  double _width2 = 0;
  double _height2 = 0;
  int _levelup = 0;    // burst phase: 0 idle, 1..7 fading in, -1..-7 fading out
  int _scoreUndo = 0;  // amount of the last fill, which undo takes back

 private:
  static std::shared_ptr<menu::Text> makeLevelupText();
  void setMaskPosition();
  void stepLevelup(const core::Param& p);
};

}  // namespace tavrin::game

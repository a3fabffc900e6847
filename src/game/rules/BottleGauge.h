#pragma once

#include <array>

#include "game/rules/GameMode.h"

namespace tavrin::game {

// The rules of the level gauge: removed balls fill it, a full gauge raises the level and keeps
// what spills over (the time mode keeps half a gauge instead), a noted state can be taken back,
// the time mode drains it one unit at an interval that fills shorten, and the action mode takes
// the time between two waves from it.
class BottleGauge {
 public:
  static constexpr int TOP_PER_LEVEL = 25;  // capacity per level, classic and action modes
  static constexpr int TOP_TIME = 100;      // capacity of every level in the time mode
  static constexpr int TIMER_TOP_START = 2500;
  static constexpr int TIMER_TOP_MIN = 300;  // a fill shortens the drain interval only above this
  // Milliseconds between two waves in the action mode, by level; the last entry holds beyond.
  static constexpr std::array<int, 22> WAVE_INTERVALS = {
      0,    4000, 3800, 3600, 3400, 3200, 3000, 2800, 2600, 2400, 2200,
      2000, 1900, 1800, 1700, 1600, 1500, 1400, 1300, 1200, 1100, 1000};

  // How many removed balls fill the gauge at a level: a full gauge raises the level.
  static constexpr int capacityOf(GameMode mode, int level) {
    return mode == GameMode::MODE_TIME ? TOP_TIME : TOP_PER_LEVEL * level;
  }
  // The wave interval of the action mode at a level.
  static int waveIntervalFor(int level);

  // What an undo gives back: all but the running drain timer, which goes on from where it is,
  // and the units drained since, which stay drained.
  struct State {
    int fill = 0;
    int level = 1;
    int top = TOP_PER_LEVEL;
    int waveInterval = WAVE_INTERVALS[1];
    int drainInterval = TIMER_TOP_START;
    int drained = 0;  // units the time mode had drained in this game
    bool operator==(const State&) const = default;
  };

  // Prepares the gauge for a game, new or stored: a fresh time-mode game starts two thirds full,
  // and the first drain step comes after 2500 ms, whatever the previous game left.
  void init(int fill, int level, GameMode mode, int drainInterval);
  // Adds n removed balls; true when this fill raised the level.
  bool fill(int n);
  // One frame of the time mode's drain; true when it left the gauge empty.
  bool drainRunsDry(int tickMs);
  State state() const { return {fill_, level_, top_, waveInterval_, drainInterval_, drained_}; }
  // Goes back to a state noted in the same game, less what the time mode drained since: waiting
  // and then taking a move back gains no time. True when that leaves the gauge empty, as the
  // drain would have left it had the move not been made.
  bool restore(const State& state);

  int fillAmount() const { return fill_; }
  int level() const { return level_; }
  int capacity() const { return top_; }
  int waveInterval() const { return waveInterval_; }
  int drainInterval() const { return drainInterval_; }
  int drainTimer() const { return drainTimer_; }

 private:
  // Capacity and wave interval of the current level and mode.
  void reset();

  int fill_ = 0;             // in removed balls
  int top_ = TOP_PER_LEVEL;  // never 0
  int level_ = 1;            // never below 1
  GameMode mode_{};          // no mode until init
  int waveInterval_ = WAVE_INTERVALS[1];
  int drainTimer_ = TIMER_TOP_START;     // milliseconds to the next drain step
  int drainInterval_ = TIMER_TOP_START;  // milliseconds between two drain steps
  int drained_ = 0;                      // units drained in this game
};

}  // namespace tavrin::game

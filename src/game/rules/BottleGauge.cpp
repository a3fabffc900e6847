/*
 * Keeps the level gauge: fills raise the level at capacity, the time mode drains it on a timer,
 * and a restore subtracts what drained since. init sets the mode that reset reads.
 */
#include "game/rules/BottleGauge.h"

#include <algorithm>

namespace tavrin::game {

int BottleGauge::waveIntervalFor(int level) {
  return WAVE_INTERVALS[std::clamp(level, 0, static_cast<int>(WAVE_INTERVALS.size()) - 1)];
}

void BottleGauge::init(int fill, int level, GameMode mode, int drainInterval) {
  fill_ = fill;
  level_ = std::max(level, 1);
  drainInterval_ = drainInterval;
  drainTimer_ = TIMER_TOP_START;
  drained_ = 0;
  mode_ = mode;
  reset();
  // For example, the time mode's capacity is 100, so a fresh game starts with a fill of 66.
  if (fill_ == 0 && level_ == 1 && mode_ == GameMode::MODE_TIME) fill_ = 2 * top_ / 3;
}

bool BottleGauge::fill(int n) {
  fill_ += n;
  if (fill_ < top_) {
    // Each ball filled takes one millisecond off the drain interval while the interval is above
    // 300.
    if (mode_ == GameMode::MODE_TIME && drainInterval_ > TIMER_TOP_MIN) drainInterval_ -= n;
    return false;
  }
  // Full: the time mode keeps half a gauge, the others carry the excess into the next level.
  fill_ -= mode_ == GameMode::MODE_TIME ? top_ / 2 : top_;
  ++level_;
  reset();
  return true;
}

bool BottleGauge::drainRunsDry(int tickMs) {
  drainTimer_ -= tickMs;
  if (drainTimer_ > 0) return false;
  ++drained_;
  if (--fill_ <= 0) return true;
  drainTimer_ = drainInterval_;
  return false;
}

bool BottleGauge::restore(const State& state) {
  fill_ = std::max(state.fill - (drained_ - state.drained), 0);
  level_ = state.level;
  top_ = state.top;
  waveInterval_ = state.waveInterval;
  drainInterval_ = state.drainInterval;
  return mode_ == GameMode::MODE_TIME && fill_ == 0;
}

void BottleGauge::reset() {
  top_ = capacityOf(mode_, level_);
  if (mode_ == GameMode::MODE_ACTION) waveInterval_ = waveIntervalFor(level_);
}

}  // namespace tavrin::game

#include "game/rules/BottleGauge.h"

#include <algorithm>

namespace tavrin::game {

int BottleGauge::waveIntervalFor(int level) {
  return WAVE_INTERVALS[std::clamp(level, 0, static_cast<int>(WAVE_INTERVALS.size()) - 1)];
}

void BottleGauge::init(int fill, int level, GameMode mode, int drainInterval) {
  _fill = fill;
  _level = std::max(level, 1);
  _drainInterval = drainInterval;
  _drainTimer = TIMER_TOP_START;
  _drained = 0;
  _mode = mode;
  reset();
  if (_fill == 0 && _level == 1 && _mode == GameMode::MODE_TIME) _fill = 2 * _top / 3;
}

bool BottleGauge::fill(int n) {
  _fill += n;
  if (_fill < _top) {
    if (_mode == GameMode::MODE_TIME && _drainInterval > TIMER_TOP_MIN) _drainInterval -= n;
    return false;
  }
  // Full: the time mode keeps half a gauge, the others carry the excess into the next level.
  _fill -= _mode == GameMode::MODE_TIME ? _top / 2 : _top;
  ++_level;
  reset();
  return true;
}

bool BottleGauge::drainRunsDry(int tickMs) {
  _drainTimer -= tickMs;
  if (_drainTimer > 0) return false;
  ++_drained;
  if (--_fill <= 0) return true;
  _drainTimer = _drainInterval;
  return false;
}

bool BottleGauge::restore(const State& state) {
  _fill = std::max(state.fill - (_drained - state.drained), 0);
  _level = state.level;
  _top = state.top;
  _waveInterval = state.waveInterval;
  _drainInterval = state.drainInterval;
  return _mode == GameMode::MODE_TIME && _fill == 0;
}

void BottleGauge::reset() {
  _top = capacityOf(_mode, _level);
  if (_mode == GameMode::MODE_ACTION) _waveInterval = waveIntervalFor(_level);
}

}  // namespace tavrin::game

#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/Param.h"
#include "core/Some.h"
#include "game/board/Cell.h"

namespace tavrin::game {

// One ball: a tile of its colour in the current ball style, standing on a cell. It grows from a
// small ball of the next wave to full size, pulses while selected and moves from cell to cell.
class Ball : public core::Some {
 public:
  enum class State {
    STATE_DOWN,  // pulse shrinking
    STATE_NONE,  // no pulse
    STATE_UP,    // pulse growing
  };

  static constexpr int TIME_BREEZE = 300;     // milliseconds of half a pulse
  static constexpr double SMALL_SCALE = 0.3;  // a ball of the next wave
  static constexpr double GROW_STEP = 0.1;
  static constexpr double PULSE_GAIN = 0.1;  // extra scale at the top of a pulse

  // The colour names by colour number; 0 has none.
  static const std::array<const char*, 8>& COLOR();

  // A small ball of colour `color` on `cell`, in the ball style "balls", "gems" or "carved".
  Ball(std::shared_ptr<core::TileMan> tm, const std::string& style, int color, const Cell& cell);

  // One step of the pulse of a selected ball; returns 0.
  int update(const core::Param& p) override;
  // One growth step; true once the ball is at full size.
  bool grow();
  // Full size at once, taking clicks: a ball rebuilt on the board.
  void gmo();
  // Makes a pooled ball a small ball of `color` on `cell`, in `style`.
  void reset(const std::string& style, int color, const Cell& cell);
  void select();
  // Ends the pulse at full size.
  void unselect();
  void move(const Cell& cell);
  void land();
  // Shows the tile of the colour in a ball style.
  void updateStyle(const std::string& style);

  int color() const { return color_; }
  // Index of the cell the ball stands on.
  int fxy() const { return fxy_; }
  // Index of the cell at the last landing.
  int fxyOld() const { return fxyOld_; }
  State state() const { return state_; }

 private:
  int color_;
  int fxy_ = 0;
  int fxyOld_ = 0;
  State state_ = State::STATE_NONE;
  double scale_ = SMALL_SCALE;  // growth scale
  double size_ = 0;             // width of the tile at scale 1: the pitch of the balls on the board
  int time_ = 0;                // pulse time in milliseconds, 0 to TIME_BREEZE

  // The tile of a colour in a style; no tile for a colour without a name.
  static std::string tileName(const std::string& style, int color);
  void placeOn(const Cell& cell);
  void pulseTo(int time);
};

}  // namespace tavrin::game

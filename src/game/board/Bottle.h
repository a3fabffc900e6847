#pragma once

#include <array>
#include <memory>

#include "core/Param.h"
#include "core/Some.h"
#include "game/rules/BottleGauge.h"
#include "platform/text/TextField.h"

namespace tavrin::game {

// The level gauge of a game as the player sees it: a bottle whose contents rise with the removed
// balls, and a burst of stars with "Level up!" when it is full. Its rules are a BottleGauge.
class Bottle : public core::Some {
 public:
  static constexpr int TIMER_FILL = 90;  // milliseconds per unit by which the shown amount rises
  static constexpr int STAR_COUNT = 7;
  static constexpr int LEVELUP_DONE = STAR_COUNT + 1;  // every star at the end of its fade
  static constexpr double LEVELUP_TEXT_SIZE = 52;      // design pixels at SCALE 1
  static constexpr double LEVELUP_TEXT_WIDTH = 0.4;    // of the screen's width

  // tm: the theme's atlas, with the tiles "bottle", "vestrel" and "star0" to "star6".
  explicit Bottle(std::shared_ptr<core::TileMan> tm);

  // Prepares the bottle for a game, new or stored, places it on the stage and shows its fill.
  void init(int fill, int level, GameMode mode, int timerTop);
  // Adds n removed balls; true when this fill raised the level, which starts the burst.
  bool fill(int n);
  // One frame of the time mode's drain; true when the bottle has run empty.
  bool drainRunsDry(const core::Param& p) { return gauge_.drainRunsDry(p.tick()); }
  // Goes back to a state of the gauge noted in the same game, less the time mode's drain since,
  // and shows it at once; true when the drain has left it empty.
  bool restore(const BottleGauge::State& state);
  // Starts the burst of stars and text, and its sound.
  void levelup();
  // Moves the shown amount toward the fill and steps the burst; returns 1.
  int update(const core::Param& p) override;
  void updateMask() { vestrel_->setAlpha(1); }

  const BottleGauge& gauge() const { return gauge_; }
  int shownFill() const { return fillCur_; }
  // The burst: 0 idle, 1..7 fading in, -1..-7 fading out.
  int levelupPhase() const { return levelup_; }
  const core::Some& contents() const { return *vestrel_; }
  const std::array<std::shared_ptr<core::Some>, STAR_COUNT>& stars() const { return stars_; }
  const fl::TextField& levelupText() const { return *levelupTxt_; }

 private:
  static std::shared_ptr<fl::TextField> makeLevelupText();
  // Shows the amount at once, without the rise.
  void showFillNow();
  void setMaskPosition();
  void stepLevelup(const core::Param& p);

  BottleGauge gauge_;
  int fillCur_ = 0;  // amount shown; follows the gauge's fill
  int timerFill_ = TIMER_FILL;
  // The contents picture, shown from the bottom up to the fill through the mask bitmap (bmp_).
  std::shared_ptr<core::Some> vestrel_;
  double maskPos_ = 0;     // y of the mask's top edge when the bottle shows nothing
  double maskTravel_ = 0;  // distance the mask travels from empty to full
  std::array<std::shared_ptr<core::Some>, STAR_COUNT> stars_;
  std::shared_ptr<fl::TextField> levelupTxt_;  // "Level up!", centred over the bottle
  double width_ = 0;
  double height_ = 0;
  int levelup_ = 0;
};

}  // namespace tavrin::game

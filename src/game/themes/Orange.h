#pragma once

#include "game/themes/Theme.h"

namespace tavrin::game::themes {

// Autumn: a tree whose foliage flickers in the wind, and a leaf that now and then loops across
// the screen.
class Orange : public Theme {
 public:
  static constexpr int TIME_LEAVES = 600;     // milliseconds between two foliage changes
  static constexpr int TIME_LEAF = 30000;     // milliseconds from one flight's end to the next
  static constexpr double LEAF_LOOP = 200;    // radius of the leaf's loop, stage pixels
  static constexpr double LEAF_DRIFT = 0.5;   // the loop's drift, design pixels per millisecond
  static constexpr int LEAF_TURN_MS = 15;     // milliseconds per degree along the loop
  static constexpr double LEAF_SPIN = 0.125;  // degrees of the leaf's own turn per millisecond

  Orange();
  int update(const core::Param& p) override;

 private:
  enum class Foliage { BARE, FIRST, SECOND };
  enum class LeafPhase { IDLE, FLYING };

  void showFoliage(Foliage foliage);
  void startLeaf();
  void flyLeaf(const core::Param& p);

  std::shared_ptr<core::Some> treeLeaves0_;
  std::shared_ptr<core::Some> treeLeaves1_;
  int timeLeaves_ = 0;
  Foliage stateLeaves_ = Foliage::BARE;
  std::shared_ptr<core::SomeAnim> leaf_;
  double leafX_ = 0;  // centre of the leaf's loop
  double leafY_ = 0;
  int leafA_ = 0;  // the leaf's angle on its loop, degrees
  int timeLeaf_ = 0;
  LeafPhase stateLeaf_ = LeafPhase::IDLE;
};

}  // namespace tavrin::game::themes

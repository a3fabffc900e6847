#pragma once

#include <array>

#include "game/themes/Theme.h"

namespace tavrin::game::themes {

// Under the sea: waves at the top and bottom, light rays that cross-fade, and two fish that take
// turns swimming across.
class Cyan : public Theme {
 public:
  static constexpr int TIMER_FISH = 5000;  // milliseconds between one fish leaving and the next
  static constexpr int TIMER_WAVE = 500;   // milliseconds per wave frame
  static constexpr double RAYS_FADE = 3;   // seconds of one cross-fade of the rays

  Cyan();
  int update(const core::Param& p) override;

 private:
  // Which ray picture is fading out.
  enum class Rays { FIRST_FADES, SECOND_FADES };
  // Waiting for the fish that swims right, it swims, waiting for the other, it swims.
  enum class Fish { WAIT_RIGHT, SWIM_RIGHT, WAIT_LEFT, SWIM_LEFT };

  void fadeRays(const core::Param& p);
  void moveFish(const core::Param& p);
  // One call's stroke of a swimming fish; true once it has left the screen.
  bool swim(core::Some& fish, int step, double bob, int bobStep);
  void releaseFish(core::Some& fish, double x, Fish swimming);

  std::array<std::shared_ptr<core::Some>, 2> fish_;  // swims right, swims left
  std::array<std::shared_ptr<core::Some>, 2> rays_;
  std::shared_ptr<core::SomeAnim> up_;
  std::shared_ptr<core::SomeAnim> down_;
  int timeWave_ = 0;
  Rays stateRays_ = Rays::FIRST_FADES;
  int timerFish_ = 0;
  Fish stateFish_ = Fish::WAIT_RIGHT;
  double yFish_ = 0;  // base y of the swimming fish
  int aFish_ = 0;     // the fish's bobbing angle, degrees; goes on from crossing to crossing
  double alpha_ = 1;  // the rays' cross-fade, from 1 down to 0
};

}  // namespace tavrin::game::themes

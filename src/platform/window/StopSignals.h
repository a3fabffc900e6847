#pragma once

namespace fl {

// An interrupt or terminate signal (Ctrl+C, a desktop's logout, `kill`) asks the frame loop to
// end the program, which then stores what it keeps as on any other way out. A program that does
// not end within GRACE_SECONDS (its main thread held up in some long piece of work, before its
// first frame or after) is not waited for: it ends as the signal alone would end it, and so it
// does at a second signal.
class StopSignals {
 public:
  static constexpr unsigned GRACE_SECONDS = 2;

  StopSignals() = delete;

  // Before SDL starts, which then leaves the two signals to these handlers. `wake`, when given,
  // runs at each request on a thread of its own, so that a frame loop asleep in a wait for input
  // hears it at once.
  static void install(void (*wake)() = nullptr);
  // True once after each request; the frame loop asks between frames.
  static bool takeRequest();
};

}  // namespace fl

#pragma once

namespace fl {

// Hang-up and quit signals end the program the way an interrupt or terminate signal does (a
// closed terminal, Ctrl+\), so that it stores what it would store on a normal quit.
class QuitSignals {
 public:
  QuitSignals() = delete;

  static void install();
};

}  // namespace fl

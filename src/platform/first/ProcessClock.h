#pragma once

namespace fl {

// Time since the kernel started this process, for start-up figures that include loading it.
class ProcessClock {
 public:
  // Milliseconds; the start is known to a clock tick (10 ms), -1 when it cannot be read.
  static double millisecondsSinceStart();
};

}  // namespace fl

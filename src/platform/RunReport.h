#pragma once

#include <cstdint>

namespace fl {

// Measurements of a run for the benchmarks: when the first frame was presented, counted from
// the start of the process, and the peak memory. Asked for with VESTREL_EXIT_AFTER_FRAMES=N,
// which also ends the program after N frames.
class RunReport {
 public:
  // The frame count after which to end, or 0 for a normal run.
  static int exitAfterFrames();
  static double millisecondsSinceProcessStart();
  static std::int64_t peakMemoryKiB();
  static void print(int frames, double firstFrameMs);
};

}  // namespace fl

#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace fl {

// For the benchmarks: how long each frame's work took (input, timers, the frame's handlers, drawing
// and presenting), kept while the program runs and written out as it ends, one frame a line: when
// it started on the monotonic clock in seconds (a benchmark picks the frames of the moments it
// watched), how long it took in milliseconds, and the CPU time the thread spent on it (on a busy
// machine the first counts the waits for a core as well). Asked for with VESTREL_FRAME_TIMES=FILE;
// without it nothing is kept.
class FrameTimes {
 public:
  explicit FrameTimes(std::string path);
  static FrameTimes fromEnvironment();

  bool wanted() const { return !path_.empty(); }
  void frameStarted();
  void frameEnded();
  // Writes what was kept; false when the file could not be written.
  bool write() const;

 private:
  struct Frame {
    std::chrono::steady_clock::time_point started;
    float milliseconds;
    float cpuMilliseconds;
  };
  static double threadCpuMilliseconds();

  std::string path_;
  std::chrono::steady_clock::time_point started_;
  double startedCpu_ = 0;
  std::vector<Frame> frames_;
};

}  // namespace fl

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace fl {

// Measurements of a run for the benchmarks: the renderer, when the first frame was presented and
// when the frame at which the game was ready, counted from the start of the process, and the
// peak memory. Asked for with VESTREL_EXIT_AFTER_FRAMES=N, which also ends the program after N
// frames.
class RunReport {
 public:
  explicit RunReport(std::string renderer);

  // The frame count after which to end, or 0 for a normal run.
  static int exitAfterFrames();
  static std::int64_t peakMemoryKiB();
  // The first picture was presented before the frame loop (by the process entry), at `ms` since
  // the process started.
  static void noteFirstPicture(double ms) { firstPicture_ = ms; }
  // The program has what it needs to play (its first screen): the frame under way is its first
  // ready one.
  static void noteReady() { ready_ = true; }

  // Called after each frame; true when the run is to end (the report is printed then).
  bool frameDone(int frame);

 private:
  struct Moment {
    int frame;
    double ms;
  };
  void print(int frames) const;

  static inline bool ready_ = false;
  static inline std::optional<double> firstPicture_;
  std::string renderer_;
  int exitAfter_;
  std::optional<Moment> first_;
  std::optional<Moment> readyFrame_;
};

}  // namespace fl

/*
 * Gathers benchmark figures and prints them in one stderr line once the frame count from
 * VESTREL_EXIT_AFTER_FRAMES is reached. The static first-picture time and ready flag can be set
 * before the loop or during it. frameDone turns them into frame and time moments.
 */
#include "platform/window/RunReport.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/first/ProcessClock.h"

namespace fl {

RunReport::RunReport(std::string renderer)
    : renderer_(std::move(renderer)), exitAfter_(exitAfterFrames()) {}

int RunReport::exitAfterFrames() {
  const char* value = std::getenv("VESTREL_EXIT_AFTER_FRAMES");
  // Unset, non-numeric or negative values all come out as 0, a normal run.
  return value == nullptr ? 0 : std::max(0, std::atoi(value));
}

std::int64_t RunReport::peakMemoryKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // Parses a line such as "VmHWM:   5120 kB" as 5120, since atoll skips the spaces. Without that
    // file or line the result is -1.
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
  }
  return -1;
}

bool RunReport::frameDone(int frame) {
  if (exitAfter_ <= 0) return false;
  if (!first_)
    first_ = Moment{frame, firstPicture_.value_or(ProcessClock::millisecondsSinceStart())};
  if (ready_ && !readyFrame_) readyFrame_ = Moment{frame, ProcessClock::millisecondsSinceStart()};
  // With N=100, frames below 100 go on, and frame 100 prints the report and ends the run.
  if (frame < exitAfter_) return false;
  print(frame);
  return true;
}

void RunReport::print(int frames) const {
  std::cerr << "run report: frames " << frames << ", renderer " << renderer_
            << ", first frame presented " << first_->ms << " ms after process start, ";
  if (readyFrame_) {
    std::cerr << "ready at frame " << readyFrame_->frame << ", " << readyFrame_->ms << " ms, ";
  } else {
    std::cerr << "not ready, ";
  }
  std::cerr << "peak memory " << peakMemoryKiB() << " KiB\n";
}

}  // namespace fl

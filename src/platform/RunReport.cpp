/*
 * Measures a benchmark run from /proc and the boot clock. The constructor reads the frame limit
 * from the environment. frameDone is called once per presented frame: it records the time of the
 * first frame it sees, and of the first frame seen while ready_ holds. Once the frame number
 * reaches the limit it prints one report line to stderr and returns true. With a limit of 0,
 * nothing is recorded and frameDone returns false every time.
 */
#include "platform/RunReport.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace fl {

RunReport::RunReport(std::string renderer)
    : renderer_(std::move(renderer)), exitAfter_(exitAfterFrames()) {}

int RunReport::exitAfterFrames() {
  const char* value = std::getenv("VESTREL_EXIT_AFTER_FRAMES");
  // An unset variable gives 0, and so does a non-numeric or negative value, so any of these means
  // a normal run.
  return value == nullptr ? 0 : std::max(0, std::atoi(value));
}

double RunReport::millisecondsSinceProcessStart() {
  // Field 22 of /proc/self/stat: the start time in clock ticks since boot.
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The command name sits in parentheses and may itself hold spaces or ')', so the last ')' is
  // searched for; the fields start two characters later, with field 3.
  const auto afterName = text.rfind(')');
  if (afterName == std::string::npos) return -1;
  std::istringstream fields(text.substr(afterName + 2));
  std::string field;
  // The loop reads fields 3 through 22 and does nothing else, leaving the process start time in
  // field.
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // Example: a start time of 500 ticks at 100 ticks per second is 5000 ms after boot;
  // CLOCK_BOOTTIME also counts from boot, so the difference is the age of the process.
  const double startMs = std::stod(field) * 1000.0 / double(sysconf(_SC_CLK_TCK));
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - startMs;
}

std::int64_t RunReport::peakMemoryKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // rfind at position 0 is a starts-with test; atoll skips the blanks after the colon and stops
    // at the unit.
    if (line.rfind("VmHWM:", 0) == 0) return std::atoll(line.c_str() + 6);
  }
  return -1;
}

bool RunReport::frameDone(int frame) {
  if (exitAfter_ <= 0) return false;
  // Set only once, on the first call after which the limit is positive.
  if (!first_) first_ = Moment{frame, millisecondsSinceProcessStart()};
  if (ready_ && !readyFrame_) readyFrame_ = Moment{frame, millisecondsSinceProcessStart()};
  // With a limit of 300, every frame numbered below 300 returns false, and frame 300 prints the
  // report and ends the run.
  if (frame < exitAfter_) return false;
  print(frame);
  return true;
}

void RunReport::print(int frames) const {
  // frameDone sets first_ before it calls print, so first_ holds a value here.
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

/*
 * Measures each frame's wall-clock and thread-CPU time between frameStarted and frameEnded,
 * keeping them in a vector reserved up front. Nothing is done unless a path is set. write dumps
 * the frames at the end.
 */
#include "platform/window/FrameTimes.h"

#include <time.h>

#include <cstdlib>
#include <fstream>

namespace fl {

namespace {
// An hour at 30 frames a second, reserved at once so that keeping a time never allocates.
constexpr std::size_t RESERVED_FRAMES = 30 * 3600;
}  // namespace

FrameTimes::FrameTimes(std::string path) : path_(std::move(path)) {
  // The reservation is made only when recording is wanted, so an unused FrameTimes allocates
  // nothing.
  if (wanted()) frames_.reserve(RESERVED_FRAMES);
}

FrameTimes FrameTimes::fromEnvironment() {
  const char* value = std::getenv("VESTREL_FRAME_TIMES");
  return FrameTimes(value == nullptr ? std::string() : std::string(value));
}

double FrameTimes::threadCpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  // For example, 1 s and 500000 ns give 1000.5 ms.
  return double(now.tv_sec) * 1000 + double(now.tv_nsec) / 1e6;
}

void FrameTimes::frameStarted() {
  if (!wanted()) return;
  started_ = std::chrono::steady_clock::now();
  startedCpu_ = threadCpuMilliseconds();
}

void FrameTimes::frameEnded() {
  if (!wanted()) return;
  const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - started_;
  frames_.push_back(Frame{started_, took.count(), float(threadCpuMilliseconds() - startedCpu_)});
}

bool FrameTimes::write() const {
  if (!wanted()) return true;
  // Truncates any earlier file. Each line reads like "12.345 16.67 15.02": start in seconds, then
  // wall and CPU milliseconds.
  std::ofstream out(path_, std::ios::trunc);
  out.setf(std::ios::fixed);
  for (const Frame& frame : frames_) {
    const std::chrono::duration<double> at = frame.started.time_since_epoch();
    out.precision(3);
    out << at.count() << ' ';
    out.precision(2);
    out << frame.milliseconds << ' ' << frame.cpuMilliseconds << '\n';
  }
  // If the file could not be opened the stream is already failed, so this returns false.
  return bool(out.flush());
}

}  // namespace fl

#include "platform/window/FrameTimes.h"

#include <cstdlib>
#include <fstream>

namespace fl {

namespace {
// An hour at 30 frames a second, reserved at once so that keeping a time never allocates.
constexpr std::size_t RESERVED_FRAMES = 30 * 3600;
}  // namespace

FrameTimes::FrameTimes(std::string path) : path_(std::move(path)) {
  if (wanted()) frames_.reserve(RESERVED_FRAMES);
}

FrameTimes FrameTimes::fromEnvironment() {
  const char* value = std::getenv("VESTREL_FRAME_TIMES");
  return FrameTimes(value == nullptr ? std::string() : std::string(value));
}

void FrameTimes::frameStarted() {
  if (wanted()) started_ = std::chrono::steady_clock::now();
}

void FrameTimes::frameEnded() {
  if (!wanted()) return;
  const std::chrono::duration<float, std::milli> took = std::chrono::steady_clock::now() - started_;
  frames_.push_back(Frame{started_, took.count()});
}

bool FrameTimes::write() const {
  if (!wanted()) return true;
  std::ofstream out(path_, std::ios::trunc);
  out.setf(std::ios::fixed);
  for (const Frame& frame : frames_) {
    const std::chrono::duration<double> at = frame.started.time_since_epoch();
    out.precision(3);
    out << at.count() << ' ';
    out.precision(2);
    out << frame.milliseconds << '\n';
  }
  return bool(out.flush());
}

}  // namespace fl

#pragma once

#include <functional>
#include <memory>

#include "platform/window/TimerQueue.h"

namespace fl {

// A one-shot timer of the running program.
class Timer {
 public:
  // Calls `callback` once, `ms` milliseconds from now, between two frames.
  static std::shared_ptr<Timer> delay(std::function<void()> callback, int ms);
  void stop();

 private:
  explicit Timer(std::shared_ptr<TimerQueue::Entry> entry) : entry_(std::move(entry)) {}
  std::shared_ptr<TimerQueue::Entry> entry_;
};

}  // namespace fl

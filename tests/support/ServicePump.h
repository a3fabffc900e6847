#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "support/HeadlessRun.h"

namespace testing_support {

// Runs frames of a headless program until `done` holds or about `limit` of real time has
// passed, giving the network time between frames; returns whether `done` held.
inline bool pumpUntil(HeadlessRun& run, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    run.frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace testing_support

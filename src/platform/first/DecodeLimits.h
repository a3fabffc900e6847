#pragma once

#include <chrono>

namespace fl {

// How far a picture decoder goes before it gives up. They are set before the decoder sees a byte:
// a picture's header may claim any size, and its data may take any time to unpack (a PNG whose
// data inflates to a gigabyte, a progressive JPEG of thousands of scans).
struct DecodeLimits {
  // Pixels a side: the decoded picture takes at most maxSide * maxSide * 4 bytes.
  int maxSide = 8192;
  // Scans of a progressive JPEG; each goes over the whole picture again.
  int maxScans = 100;
  // Time for the whole picture; none when zero.
  std::chrono::milliseconds timeLimit{0};
};

// The time a decoding may take, from its start.
class DecodeDeadline {
 public:
  explicit DecodeDeadline(std::chrono::milliseconds limit)
      : limited_(limit.count() > 0), end_(std::chrono::steady_clock::now() + limit) {}
  bool passed() const { return limited_ && std::chrono::steady_clock::now() > end_; }

 private:
  bool limited_;
  std::chrono::steady_clock::time_point end_;
};

}  // namespace fl

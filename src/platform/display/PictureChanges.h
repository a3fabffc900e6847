#pragma once

#include <cstdint>

namespace fl {

// A count that goes up with every change that can alter a pixel of the window: transforms,
// opacity, visibility, children, masks, filters, pixels, texts, the stage's size. A frame that
// finds it where the last presented frame left it is neither drawn nor presented. One count for
// the whole program: a change off the stage costs at most one needless frame.
class PictureChanges {
 public:
  static void note() { ++count_; }
  static std::uint64_t count() { return count_; }

 private:
  static inline std::uint64_t count_ = 0;
};

}  // namespace fl

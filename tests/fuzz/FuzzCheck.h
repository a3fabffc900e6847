#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzzing {

// Stops the run when an expectation of a fuzz target fails, so that the fuzzer keeps the input.
inline void check(bool holds, const char* expectation) {
  if (holds) return;
  std::printf("fuzz check failed: %s\n", expectation);
  std::fflush(stdout);
  std::abort();
}

}  // namespace fuzzing

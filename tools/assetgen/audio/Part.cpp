/*
 * Returns the pattern of the first key, in map order, whose letters contain the section. Failing
 * that, it returns the "*" entry, or null if there is none.
 */
#include "audio/Part.h"

namespace assetgen::audio {

const std::string* Part::patternFor(char section) const {
  const std::string* fallback = nullptr;
  for (const auto& [sections, pattern] : patterns) {
    if (sections == "*") {
      fallback = &pattern;
    } else if (sections.find(section) != std::string::npos) {
      return &pattern;
    }
  }
  return fallback;
}

}  // namespace assetgen::audio

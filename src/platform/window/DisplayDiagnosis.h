#pragma once

#include <string>

namespace fl {

// Why SDL found no display to open a window on, in words a player can act on: no display named
// at all, or an X display that could not be opened and the reason the system gave (a server
// that is not there, no descriptor left, ...).
class DisplayDiagnosis {
 public:
  DisplayDiagnosis() = delete;

  // `sdlError`, SDL's own message, is the answer where the X display itself can be opened.
  static std::string describe(const std::string& sdlError);
};

}  // namespace fl

#pragma once

#include <string>

namespace fl {

// Hands a web address to something that shows it: the desktop's browser in the game, a stub
// in tests. Lib::getURL checks the address first.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // True when the address was handed on.
  virtual bool open(const std::string& url) = 0;
};

}  // namespace fl

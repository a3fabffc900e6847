#pragma once

#include "platform/UrlOpener.h"

namespace fl {

// The desktop's browser, through SDL: on Linux it starts xdg-open with the address as its one
// argument, without a shell.
class DesktopUrlOpener : public UrlOpener {
 public:
  bool open(const std::string& url) override;
};

}  // namespace fl

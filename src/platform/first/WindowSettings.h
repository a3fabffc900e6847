#pragma once

#include <cstdint>
#include <string>

namespace fl {

// What the program asks of its window.
struct WindowSettings {
  int width = 1024;
  int height = 600;
  double frameRate = 30;
  std::uint32_t background = 0x000000;
  unsigned flags = 0;
  std::string title;
  // The program goes full screen as it starts: where a window manager offers it, the first window
  // is shown so from the first.
  bool fullScreen = false;
};

}  // namespace fl

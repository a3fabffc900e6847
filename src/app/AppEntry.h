#pragma once

#include "app/Version.h"
#include "platform/first/WindowSettings.h"
#include "platform/window/Lib.h"

namespace tavrin {

// The program's fixed configuration and its way from the process entry to the first frame.
class AppEntry {
 public:
  static constexpr const char* COMPANY = "Tavrin Games";
  static constexpr const char* FILE = "Vestrel";
  static constexpr const char* PACKAGE = "com.tavrin.Vestrel";
  static constexpr const char* VERSION = APP_VERSION;

  // Sets the package information, opens the window and runs until the program ends.
  static void main();
  // The window the program asks for (the process entry opens it before loading the rest).
  static fl::WindowSettings window() {
    return {1024,
            600,
            30.0,
            0x000000,
            fl::Lib::HARDWARE | fl::Lib::RESIZABLE | fl::Lib::VSYNC | fl::Lib::ALLOW_SHADERS,
            "Vestrel Vudev",
            true};  // Main::main asks for full screen at once
  }
  // Called once the window and its stage exist.
  static void start();
};

}  // namespace tavrin

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/net/UrlOpener.h"

namespace fl {

// The program's entry to its runtime.
class Lib {
 public:
  static constexpr unsigned FULLSCREEN = 1;
  static constexpr unsigned BORDERLESS = 2;
  static constexpr unsigned RESIZABLE = 4;
  static constexpr unsigned HARDWARE = 8;
  static constexpr unsigned VSYNC = 16;
  static constexpr unsigned ALLOW_SHADERS = 128;

  // The company and file name name the folder of the saved data.
  static void setPackage(const std::string& company, const std::string& file,
                         const std::string& packageName, const std::string& version);
  // Opens the window, calls `start` once it exists, then runs frames until the program ends, and
  // ends the process (see Application::end) without taking the window and the sound output down.
  static void create(const std::function<void()>& start, int width, int height, double frameRate,
                     std::uint32_t color, unsigned flags, const std::string& title);
  // The root display object of the running program.
  static Sprite& current();
  // Milliseconds since the window opened.
  static std::uint64_t getTimer();
  // Ends the program after this frame ("exiting" is delivered first).
  static void exit();
  // Tells the player something in a box over the window, as the fatal errors are told; frames
  // stand still while it is shown, and the clock goes on.
  static void showMessageBox(const std::string& title, const std::string& message);

  // The folder of the running executable (tests may point it elsewhere).
  static std::string programFolder();
  static void setProgramFolder(std::string folder);

  // Opens a web page in a new browser window. Only http and https addresses are opened: anything
  // else (a file, a script, a command line) is refused with a line on stderr. True when the
  // address was handed to the opener.
  static bool getURL(const std::string& url);
  // What opens pages: the desktop's browser unless replaced (tests put a stub in its place).
  // Returns the opener it replaces.
  static std::shared_ptr<UrlOpener> setUrlOpener(std::shared_ptr<UrlOpener> opener);
};

}  // namespace fl

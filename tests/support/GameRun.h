#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/AppEntry.h"
#include "app/Game.h"
#include "app/Main.h"
#include "platform/window/Lib.h"
#include "support/HeadlessRun.h"
#include "support/TempDataHome.h"

namespace testing_support {

// The whole program started headless, as the real entry starts it, from an asset folder
// (the generated one unless told otherwise) and with its own data folder.
class GameRun {
 public:
  explicit GameRun(std::string assetFolder = VESTREL_GAME_DIR, int screenWidth = 1024,
                   int screenHeight = 600)
      : run_(true, screenWidth, screenHeight) {
    previousFolder_ = std::filesystem::current_path();
    fl::Lib::setPackage(tavrin::AppEntry::COMPANY, tavrin::AppEntry::FILE,
                        tavrin::AppEntry::PACKAGE, tavrin::AppEntry::VERSION);
    fl::Lib::setProgramFolder(assetFolder);
    tavrin::AppEntry::start();
  }
  ~GameRun() {
    fl::Lib::setProgramFolder("");
    std::error_code ignored;
    std::filesystem::current_path(previousFolder_, ignored);
  }

  HeadlessRun& run() { return run_; }
  // The game controller, as Main holds it.
  std::shared_ptr<tavrin::game::Game> game() {
    fl::Sprite& root = fl::Lib::current();
    for (int i = 0; i < root.numChildren(); ++i) {
      if (const auto main = std::dynamic_pointer_cast<tavrin::Main>(root.getChildAt(i))) {
        return main->game();
      }
    }
    return nullptr;
  }
  std::filesystem::path storeFile() const {
    return data_.dir() / "Tavrin Games" / "Vestrel" / "vestrel.json";
  }
  void frames(int n, int ms = 33) { run_.frames(n, ms); }
  void focus(bool in) {
    run_.input({in ? fl::InputEvent::Kind::FOCUS_IN : fl::InputEvent::Kind::FOCUS_OUT});
    run_.frames(1, 0);
  }

 private:
  TempDataHome data_;
  std::filesystem::path previousFolder_;
  HeadlessRun run_;
};

}  // namespace testing_support

#include "app/AppEntry.h"

#include <filesystem>
#include <iostream>

#include "app/InstallLayout.h"
#include "app/Main.h"
#include "platform/window/Application.h"
#include "platform/window/Assets.h"
#include "platform/window/Lib.h"

namespace tavrin {

void AppEntry::main() {
  fl::Lib::setPackage(COMPANY, FILE, PACKAGE, VERSION);
  const fl::WindowSettings settings = window();
  fl::Lib::create(start, settings.width, settings.height, settings.frameRate, settings.background,
                  settings.flags, settings.title);
}

void AppEntry::start() {
  if (fl::Stage* stage = fl::Lib::current().stage()) {
    stage->setAlign(fl::StageAlign::TOP_LEFT);
    stage->setScaleMode(fl::StageScaleMode::NO_SCALE);
  }
  // The program reads its assets from their folder; a folder it cannot enter leaves it where it
  // started, and the asset list's reader names what is missing.
  const std::filesystem::path data = InstallLayout::dataFolder(fl::Lib::programFolder());
  std::error_code ignored;
  std::filesystem::current_path(data, ignored);
  fl::Assets::initialize(data.string());
  Main::main();
}

}  // namespace tavrin

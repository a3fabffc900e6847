#include <exception>

#include "AppEntry.h"
#include "core/BackCppJpeg.h"
#include "platform/ErrorBox.h"
#include "platform/FirstWindow.h"
#include "platform/ModuleLoader.h"
#include "platform/QuitSignals.h"

// The process entry holds only what the loading picture needs. The game's program and the
// libraries it uses (sound, text, network) load on another thread while the picture is drawn:
// loading them first took longer than everything else before the first picture.
int main() {
  fl::QuitSignals::install();
  try {
    fl::FirstWindow window(tavrin::AppEntry::window());
    // Not before SDL's video has started: alongside it, the loading held it up about as long as
    // the loading took (both need the dynamic loader).
    fl::ModuleLoader program(fl::ModuleLoader::besideExecutable("vestrel-program.so"));
    window.show(tavrin::core::kBackCppJpeg, tavrin::core::kBackCppJpegSize);
    using Run = int (*)(fl::FirstWindow*);
    const auto run = reinterpret_cast<Run>(program.symbol("vestrel_program_run"));
    return run(&window);
  } catch (const std::exception& e) {
    fl::ErrorBox::show("Error", e.what());
    return -1;
  }
}

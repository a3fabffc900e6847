#include <malloc.h>

#include <exception>
#include <memory>

#include "AppEntry.h"
#include "core/BackCppJpeg.h"
#include "platform/ErrorBox.h"
#include "platform/FirstWindow.h"
#include "platform/ModuleLoader.h"
#include "platform/QuitSignals.h"

// The process entry holds only what the loading picture needs: X11 and libjpeg. The game's
// program and the libraries it uses (SDL, sound, text, network) load once the picture is on
// screen: loaded alongside, on a thread, they slowed the picture down by a third (both need fresh
// pages, which on some virtual machines cost more than the work itself).
int main() {
  // Pictures come and go in sizes from a few hundred kilobytes up. With glibc's sliding threshold
  // they end up inside the heap, where the holes they leave stay resident (1.2 MiB at the main
  // screen); mapped on their own, they go back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  fl::QuitSignals::install();
  try {
    const std::unique_ptr<fl::FirstWindow> window =
        fl::FirstWindow::open(tavrin::AppEntry::window());
    if (window) window->show(tavrin::core::kBackCppJpeg, tavrin::core::kBackCppJpegSize);
    fl::ModuleLoader program(fl::ModuleLoader::besideExecutable("vestrel-program.so"));
    using Run = int (*)(fl::FirstWindow*);
    const auto run = reinterpret_cast<Run>(program.symbol("vestrel_program_run"));
    return run(window.get());
  } catch (const std::exception& e) {
    fl::ErrorBox::show("Error", e.what());
    return -1;
  }
}

#include <malloc.h>

#include <exception>
#include <memory>

#include "AppEntry.h"
#include "core/BackCppJpeg.h"
#include "game/store/StoreName.h"
#include "platform/DataFolder.h"
#include "platform/ErrorBox.h"
#include "platform/FirstWindow.h"
#include "platform/ModuleLoader.h"
#include "platform/QuitSignals.h"
#include "platform/StoreLock.h"

namespace {

// The exit status of a copy that found another one running.
constexpr int kAlreadyRunning = 2;

}  // namespace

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
  // Before the store is read, and before a window opens: a second copy (a double click is
  // enough) ends here without writing anything.
  const fl::StoreLock store =
      fl::StoreLock::take(fl::DataFolder::make(tavrin::AppEntry::COMPANY, tavrin::AppEntry::FILE),
                          tavrin::game::STORE_NAME);
  if (store.state() == fl::StoreLock::State::HeldElsewhere) {
    fl::ErrorBox::show(tavrin::AppEntry::window().title, "The game is already running.");
    return kAlreadyRunning;
  }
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

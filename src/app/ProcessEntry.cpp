#include <malloc.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/AppEntry.h"
#include "app/CommandLine.h"
#include "app/InstallLayout.h"
#include "core/BackCppJpeg.h"
#include "core/WindowIcon.h"
#include "game/store/StoreName.h"
#include "platform/first/DataFolder.h"
#include "platform/first/ErrorBox.h"
#include "platform/first/FirstWindow.h"
#include "platform/first/ModuleLoader.h"
#include "platform/first/QuitSignals.h"
#include "platform/first/StoreLock.h"

namespace {

// The exit status of a copy that found another one running, or could not make sure of the
// opposite.
constexpr int kNotAlone = 2;

// What a copy that must not use the data folder says, if it must not.
std::optional<std::string> refusalOf(const fl::StoreLock& store, const std::string& folder) {
  switch (store.state()) {
    case fl::StoreLock::State::HELD_ELSEWHERE:
      return "The game is already running.";
    case fl::StoreLock::State::UNLOCKABLE:
      return "The game cannot lock its data folder, so another copy could be using it:\n" + folder +
             " (" + store.problem() + ")";
    case fl::StoreLock::State::OWNED:
    case fl::StoreLock::State::NO_FOLDER:
      break;
  }
  return std::nullopt;
}

}  // namespace

// The process entry holds only what the loading picture needs: X11 and libjpeg. The game's
// program and the libraries it uses (SDL, sound, text, network) load once the picture is on
// screen: loaded alongside, on a thread, they slowed the picture down by a third (both need fresh
// pages, which on some virtual machines cost more than the work itself).
int main(int argc, char** argv) {
  // --help and --version answer without a display.
  if (const auto answered =
          tavrin::CommandLine::answer({argv, static_cast<std::size_t>(argc)}, stdout, stderr))
    return *answered;
  // Pictures come and go in sizes from a few hundred kilobytes up. With glibc's sliding threshold
  // they end up inside the heap, where the holes they leave stay resident (1.2 MiB at the main
  // screen); mapped on their own, they go back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  fl::QuitSignals::install();
  // Before the store is read, and before a window opens: a second copy (a double click is
  // enough) ends here without writing anything, and so does a copy that cannot tell.
  const std::string folder =
      fl::DataFolder::make(tavrin::AppEntry::COMPANY, tavrin::AppEntry::FILE);
  const fl::StoreLock store = fl::StoreLock::take(folder, tavrin::game::STORE_NAME);
  if (const auto refusal = refusalOf(store, folder)) {
    fl::ErrorBox::show(tavrin::AppEntry::window().title, *refusal);
    return kNotAlone;
  }
  try {
    const std::unique_ptr<fl::FirstWindow> window = fl::FirstWindow::open(
        tavrin::AppEntry::window(), {tavrin::core::kWindowIcon, tavrin::core::kWindowIconSize});
    if (window) window->show(tavrin::core::kBackCppJpeg, tavrin::core::kBackCppJpegSize);
    fl::ModuleLoader program(
        tavrin::InstallLayout::programFile(fl::ModuleLoader::executableFolder()).string());
    using Run = int (*)(fl::FirstWindow*);
    const auto run = reinterpret_cast<Run>(program.symbol("vestrel_program_run"));
    return run(window.get());
  } catch (const std::exception& e) {
    fl::ErrorBox::show("Error", e.what());
    return -1;
  }
}

#include <exception>

#include "app/AppEntry.h"
#include "platform/first/ErrorBox.h"
#include "platform/window/SdlBackend.h"

// The game's program, loaded by the process entry while the loading picture goes on screen; it
// draws in the entry's window when there is one.
extern "C" __attribute__((visibility("default"))) int vestrel_program_run(fl::FirstWindow* window) {
  if (window != nullptr) fl::SdlBackend::takeOver(*window);
  try {
    tavrin::AppEntry::main();
  } catch (const std::exception& e) {
    fl::ErrorBox::show("Error", e.what());
    return -1;
  }
  return 0;
}

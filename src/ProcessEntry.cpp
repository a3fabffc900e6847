#include <exception>

#include "AppEntry.h"
#include "platform/Lib.h"
#include "platform/QuitSignals.h"

int main() {
  fl::QuitSignals::install();
  try {
    tavrin::AppEntry::main();
  } catch (const std::exception& e) {
    fl::Lib::showError("Error", e.what());
    return -1;
  }
  return 0;
}

#include "platform/first/ErrorBox.h"

#include <dlfcn.h>

#include <cstdint>
#include <iostream>

namespace fl {
namespace {

// SDL_ShowSimpleMessageBox and its error flag. The process entry does not link SDL, so the box
// comes from SDL loaded here: already in the process once the program runs.
using ShowMessageBox = int (*)(std::uint32_t flags, const char* title, const char* message,
                               void* parent);
constexpr std::uint32_t kErrorBox = 0x10;

}  // namespace

void ErrorBox::show(const std::string& title, const std::string& message) {
  std::cerr << title << ": " << message << '\n';
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (sdl == nullptr) return;
  if (const auto box = reinterpret_cast<ShowMessageBox>(dlsym(sdl, "SDL_ShowSimpleMessageBox"))) {
    box(kErrorBox, title.c_str(), message.c_str(), nullptr);
  }
  dlclose(sdl);
}

}  // namespace fl

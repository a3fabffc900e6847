#include "platform/first/ErrorBox.h"

#include <dlfcn.h>

#include <cstdint>
#include <iostream>

#include "platform/first/TextWrap.h"
#include "platform/first/TiedChild.h"

namespace fl {
namespace {

// SDL_ShowSimpleMessageBox and its error flag. The process entry does not link SDL, so the box
// comes from SDL loaded here: already in the process once the program runs.
using ShowMessageBox = int (*)(std::uint32_t flags, const char* title, const char* message,
                               void* parent);
constexpr std::uint32_t kErrorBox = 0x10;
// SDL's box on X11 is as wide as its longest line, in a font of about 7 pixels a character
// (12 pixels at most): this many fit a screen 1024 pixels wide, with the box's margins.
constexpr std::size_t kBoxColumns = 64;

}  // namespace

void ErrorBox::show(const std::string& title, const std::string& message) {
  std::cerr << title << ": " << message << '\n';
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (sdl == nullptr) return;
  if (const auto box = reinterpret_cast<ShowMessageBox>(dlsym(sdl, "SDL_ShowSimpleMessageBox"))) {
    // SDL shows its box from a process it forks: forked from the game, that one would keep the
    // game's descriptors and outlive it. Forked from a tied child, it does neither.
    const std::string wrapped = TextWrap::lines(message, kBoxColumns);
    TiedChild::run(
        [&] { return box(kErrorBox, title.c_str(), wrapped.c_str(), nullptr) == 0 ? 0 : 1; });
  }
  dlclose(sdl);
}

}  // namespace fl

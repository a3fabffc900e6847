/*
 * Gives the program static entry points onto the running Application: creating and running it,
 * reaching its root sprite, timer and exit, and finding the program's folder. Calls that need a
 * running program throw std::logic_error when Application::current() is null.
 */
#include "platform/Lib.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/AudioDevice.h"
#include "platform/PackageInfo.h"
#include "platform/SdlBackend.h"

namespace fl {
namespace {

// A function-local static, so it is constructed on first use whatever order globals are set up in.
std::string& programFolderOverride() {
  static std::string folder;
  return folder;
}

Application& running() {
  Application* app = Application::current();
  if (app == nullptr) throw std::logic_error("no program is running");
  return *app;
}

}  // namespace

void Lib::setPackage(const std::string& company, const std::string& file,
                     const std::string& packageName, const std::string& version) {
  PackageInfo::setPackage(company, file, packageName, version);
}

void Lib::create(const std::function<void()>& start, int width, int height, double frameRate,
                 std::uint32_t color, unsigned flags, const std::string& title) {
  Application app(std::make_unique<SdlBackend>(),
                  WindowSettings{width, height, frameRate, color, flags, title});
  // The start callback runs after the Application and its window exist, and before the frame loop.
  start();
  app.run();
  // Everything the program keeps is written by now ("exiting"): leave without waiting for the
  // sound output and the window to be taken down, which took longer than the rest of the exit.
  AudioDevice::halt();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // _Exit runs no destructors or atexit handlers and flushes no streams, hence the flushes just
  // above; app is never destroyed.
  std::_Exit(0);
}

Sprite& Lib::current() { return *running().root(); }

std::uint64_t Lib::getTimer() { return running().getTimer(); }

void Lib::exit() { running().exit(); }

std::string Lib::programFolder() {
  if (!programFolderOverride().empty()) return programFolderOverride();
  char* base = SDL_GetBasePath();
  // SDL_GetBasePath may return null; the current folder is used then.
  std::string folder = base != nullptr ? base : ".";
  SDL_free(base);
  return folder;
}

void Lib::setProgramFolder(std::string folder) { programFolderOverride() = std::move(folder); }

void Lib::showError(const std::string& title, const std::string& message) {
  std::cerr << title << ": " << message << '\n';
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  }
}

}  // namespace fl

/*
 * Loads a shared library by path when constructed and hands out its symbols by name. A failed load
 * does not throw then: its reason is kept, and the first symbol lookup throws with it, as does a
 * lookup of a name the library lacks.
 */
#include "platform/first/ModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fl {

ModuleLoader::ModuleLoader(std::string path) : path_(std::move(path)) {
  // Every symbol bound now rather than at first use, in the middle of a frame.
  handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    error_ = why != nullptr ? why : "cannot be loaded";
  }
}

std::string ModuleLoader::executableFolder() {
  std::error_code error;
  // When /proc/self/exe cannot be read, the working folder "." stands in.
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? "." : executable.parent_path().string();
}

void* ModuleLoader::symbol(const char* name) {
  if (handle_ == nullptr) throw std::runtime_error("The game's program " + error_);
  dlerror();
  void* address = dlsym(handle_, name);
  if (address == nullptr) {
    throw std::runtime_error("The game's program " + path_ + " lacks " + name);
  }
  return address;
}

}  // namespace fl

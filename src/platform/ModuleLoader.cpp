/*
 * Loads a shared object with dlopen on a thread started by the constructor. Both symbol() and the
 * destructor join that thread first, so handle_ and error_ are read only after the thread has
 * written them.
 */
#include "platform/ModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fl {

// thread_ is declared after path_, handle_ and error_, so those are initialised before the thread
// can touch them.
ModuleLoader::ModuleLoader(std::string path)
    : path_(std::move(path)), thread_([this] {
        // Every symbol bound now, here, rather than at first use on the main thread.
        handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
          const char* why = dlerror();
          error_ = why != nullptr ? why : "cannot be loaded";
        }
      }) {}

ModuleLoader::~ModuleLoader() { wait(); }

std::string ModuleLoader::besideExecutable(const std::string& file) {
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the bare file name is returned.
  return error ? file : (executable.parent_path() / file).string();
}

void ModuleLoader::wait() {
  if (thread_.joinable()) thread_.join();
}

void* ModuleLoader::symbol(const char* name) {
  wait();
  if (handle_ == nullptr) throw std::runtime_error("The game's program " + error_);
  // Clears any earlier dlerror state before the lookup.
  dlerror();
  void* address = dlsym(handle_, name);
  if (address == nullptr) {
    throw std::runtime_error("The game's program " + path_ + " lacks " + name);
  }
  return address;
}

}  // namespace fl

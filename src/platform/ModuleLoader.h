#pragma once

#include <string>
#include <thread>

namespace fl {

// A shared object loaded on a thread of its own, so that loading it and the libraries it needs
// goes on while the main thread puts a first picture on the screen. It stays loaded for the
// life of the process.
class ModuleLoader {
 public:
  // Starts loading `path` at once.
  explicit ModuleLoader(std::string path);
  ~ModuleLoader();
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;

  // `file` in the executable's own folder.
  static std::string besideExecutable(const std::string& file);

  // Waits for the loading, then the address of `name`; throws with the loader's reason when the
  // object or the symbol is not there.
  void* symbol(const char* name);

 private:
  void wait();

  std::string path_;
  void* handle_ = nullptr;
  std::string error_;
  std::thread thread_;
};

}  // namespace fl

#pragma once

#include <string>

namespace fl {

// A shared object, with every symbol it needs bound at once. It stays loaded for the life of the
// process.
class ModuleLoader {
 public:
  explicit ModuleLoader(std::string path);
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;

  // The folder of the running executable.
  static std::string executableFolder();

  // The address of `name`; throws with the loader's reason when the object or the symbol is not
  // there.
  void* symbol(const char* name);

 private:
  std::string path_;
  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace fl

/*
 * Stores the package's names and derives SDL's per-user data folder from them.
 */
#include "platform/PackageInfo.h"

#include <SDL.h>

namespace fl {

void PackageInfo::setPackage(std::string company, std::string file, std::string packageName,
                             std::string version) {
  company_ = std::move(company);
  file_ = std::move(file);
  packageName_ = std::move(packageName);
  version_ = std::move(version);
}

std::string PackageInfo::dataFolder() {
  // With no file name set, or when SDL cannot give the folder, the result is an empty string.
  if (file_.empty()) return {};
  char* path = SDL_GetPrefPath(company_.c_str(), file_.c_str());
  if (path == nullptr) return {};
  std::string folder(path);
  SDL_free(path);
  return folder;
}

}  // namespace fl

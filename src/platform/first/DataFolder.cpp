#include "platform/first/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace fl {

namespace {

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// The user's data home by the XDG rules: XDG_DATA_HOME when it is an absolute path (a relative
// one is ignored), else ~/.local/share.
std::string dataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (isAbsolute(xdg)) return xdg;
  const char* home = std::getenv("HOME");
  if (!isAbsolute(home)) {
    const passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  return isAbsolute(home) ? std::string(home) + "/.local/share" : std::string();
}

// Makes every missing folder of path (which ends with "/"), private to the user.
bool makeFolders(const std::string& path) {
  for (auto slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string folder = path.substr(0, slash);
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string DataFolder::make(const std::string& company, const std::string& file) {
  const std::string home = dataHome();
  if (home.empty()) return {};
  const std::string folder = home + "/" + company + "/" + file + "/";
  return makeFolders(folder) ? folder : std::string();
}

}  // namespace fl

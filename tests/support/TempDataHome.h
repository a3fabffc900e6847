#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempFolder.h"

namespace testing_support {

// Points the user's data folder (XDG_DATA_HOME) at a fresh temporary folder for one test.
class TempDataHome {
 public:
  TempDataHome() {
    const char* old = std::getenv("XDG_DATA_HOME");
    if (old != nullptr) old_ = old;
    setenv("XDG_DATA_HOME", dir().c_str(), 1);
  }
  ~TempDataHome() {
    if (old_.empty()) {
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_DATA_HOME", old_.c_str(), 1);
    }
  }
  const std::filesystem::path& dir() const { return folder_.path(); }

 private:
  TempFolder folder_{"vestrel-data-"};
  std::string old_;
};

}  // namespace testing_support

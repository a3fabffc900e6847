#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace testing_support {

// Points the user's data folder (XDG_DATA_HOME) at a fresh temporary folder for one test.
class TempDataHome {
 public:
  TempDataHome() {
    std::random_device seed;
    dir_ = std::filesystem::temp_directory_path() / ("vestrel-data-" + std::to_string(seed()));
    std::filesystem::create_directories(dir_);
    const char* old = std::getenv("XDG_DATA_HOME");
    if (old != nullptr) old_ = old;
    setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  }
  ~TempDataHome() {
    if (old_.empty()) {
      unsetenv("XDG_DATA_HOME");
    } else {
      setenv("XDG_DATA_HOME", old_.c_str(), 1);
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::string old_;
};

}  // namespace testing_support

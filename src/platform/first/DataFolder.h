#pragma once

#include <string>

namespace fl {

// The per-user folder of a program's data, found the same way by the process entry (which locks
// the store in it before anything reads it) and by the program.
class DataFolder {
 public:
  DataFolder() = delete;

  // company/file under XDG_DATA_HOME, or ~/.local/share when that is unset or relative (the
  // program changes its working folder), with a trailing separator, created when missing. Empty
  // when it cannot be had (no home folder, no permission).
  static std::string make(const std::string& company, const std::string& file);
};

}  // namespace fl

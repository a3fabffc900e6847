#pragma once

#include <stdexcept>
#include <string>

namespace fl {

// A file the program ships with cannot be used: the installation is damaged, or the file cannot
// be opened now for want of descriptors. The program does not go on without it (the frame loop
// lets this through); it ends with a message that names the file.
class DamagedInstallation : public std::runtime_error {
 public:
  // `problem` says what is wrong with `what` (as in "file /path/menu.png", "ends early").
  DamagedInstallation(const std::string& what, const std::string& problem)
      : std::runtime_error("The game's " + what + " " + problem +
                           ". The installation is damaged: reinstall the game.") {}

  // The file at `path` could not be opened for a reason that passes (`reason`: too many open
  // files): nothing is damaged, and the message says what helps instead.
  static DamagedInstallation outOfDescriptors(const std::string& path, const std::string& reason) {
    return DamagedInstallation("The game cannot open its file " + path + " (" + reason +
                               "). Close other programs or raise the limit of open files "
                               "(ulimit -n), then start the game again.");
  }

 private:
  explicit DamagedInstallation(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace fl

#pragma once

#include <stdexcept>
#include <string>

namespace fl {

// A file the program ships with cannot be used: the installation is damaged. The program does not
// go on without it (the frame loop lets this through); it ends with a message that names the
// file.
class DamagedInstallation : public std::runtime_error {
 public:
  // `problem` says what is wrong with `what` (as in "file /path/menu.png", "ends early").
  DamagedInstallation(const std::string& what, const std::string& problem)
      : std::runtime_error("The game's " + what + " " + problem +
                           ". The installation is damaged: reinstall the game.") {}
};

}  // namespace fl

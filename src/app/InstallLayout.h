#pragma once

#include <filesystem>

namespace tavrin {

// Where the game's program and data lie. A build keeps both beside the entry; an installed game
// keeps them at the folders fixed when the build was configured, relative to the entry's folder,
// so an installed tree runs wherever it is put. The program's own file tells the two apart: a
// folder of commands may hold anything else by chance (a file named "manifest", say).
class InstallLayout {
 public:
  // The program the entry loads: beside the entry in a build, else where it is installed.
  static std::filesystem::path programFile(const std::filesystem::path& entryFolder);
  // The folder of the assets: the entry's own in a build, else the installed one, whether or not
  // it is there (what is missing is said by the asset list's reader, naming it).
  static std::filesystem::path dataFolder(const std::filesystem::path& entryFolder);
};

}  // namespace tavrin

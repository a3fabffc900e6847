#pragma once

#include <filesystem>

namespace tavrin {

// Where the game's program and data lie. A build keeps both beside the entry; an installed game
// keeps them at the folders fixed when the build was configured, relative to the entry's folder,
// so an installed tree runs wherever it is put.
class InstallLayout {
 public:
  // The program the entry loads: beside the entry when it is there, else where it is installed.
  static std::filesystem::path programFile(const std::filesystem::path& entryFolder);
  // The folder of the assets: the entry's own when it holds the asset list, else the installed one.
  static std::filesystem::path dataFolder(const std::filesystem::path& entryFolder);
};

}  // namespace tavrin

#include "app/InstallLayout.h"

#include "app/Version.h"

namespace tavrin {

namespace {

constexpr const char* kProgram = "vestrel-program.so";

// `entryFolder` when it is a build's (the program beside the entry), else `installedFolder`
// relative to it.
std::filesystem::path layoutFolder(const std::filesystem::path& entryFolder,
                                   const char* installedFolder) {
  std::error_code error;
  if (std::filesystem::is_regular_file(entryFolder / kProgram, error)) return entryFolder;
  return (entryFolder / installedFolder).lexically_normal();
}

}  // namespace

std::filesystem::path InstallLayout::programFile(const std::filesystem::path& entryFolder) {
  return layoutFolder(entryFolder, INSTALLED_PROGRAM_FOLDER) / kProgram;
}

std::filesystem::path InstallLayout::dataFolder(const std::filesystem::path& entryFolder) {
  return layoutFolder(entryFolder, INSTALLED_DATA_FOLDER);
}

}  // namespace tavrin

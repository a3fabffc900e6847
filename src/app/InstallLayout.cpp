#include "app/InstallLayout.h"

#include "app/Version.h"

namespace tavrin {

namespace {

constexpr const char* kProgram = "vestrel-program.so";
constexpr const char* kAssetList = "manifest";

// `file` in the build's layout, else in the installed one.
std::filesystem::path firstHolding(const std::filesystem::path& entryFolder,
                                   const char* installedFolder, const char* file) {
  std::error_code error;
  if (std::filesystem::exists(entryFolder / file, error)) return entryFolder;
  return (entryFolder / installedFolder).lexically_normal();
}

}  // namespace

std::filesystem::path InstallLayout::programFile(const std::filesystem::path& entryFolder) {
  return firstHolding(entryFolder, INSTALLED_PROGRAM_FOLDER, kProgram) / kProgram;
}

std::filesystem::path InstallLayout::dataFolder(const std::filesystem::path& entryFolder) {
  return firstHolding(entryFolder, INSTALLED_DATA_FOLDER, kAssetList);
}

}  // namespace tavrin

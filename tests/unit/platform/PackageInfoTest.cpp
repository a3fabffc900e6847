/*
 * Checks PackageInfo::dataFolder, which makes the package's folder under the user's data home and
 * returns its path ending in a separator. It returns empty text when the folder cannot be made or
 * when no package is set. The fixture's dataFolder() and root_ supply the expected paths.
 */
#include "platform/PackageInfo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/DataHomeTest.h"

namespace fl {
namespace {

using PackageInfoTest = testing_support::DataHomeTest;

TEST_F(PackageInfoTest, DataFolderIsMadeUnderTheUsersDataHome) {
  const std::string folder = PackageInfo::dataFolder();

  // Appending "" to the expected path checks that the returned text ends with a separator.
  EXPECT_EQ(std::filesystem::path(folder), dataFolder() / "");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(PackageInfo::packageName(), "com.tavrin.Vestrel");
  EXPECT_EQ(PackageInfo::version(), "1.0.22");
}

TEST_F(PackageInfoTest, DataFolderIsEmptyWhenItCannotBeMade) {
  // A plain file stands where a parent folder is needed, so the folder under it cannot be made.
  writeFile(root_ / "blocked", "a file where a folder should be");
  ::setenv("XDG_DATA_HOME", (root_ / "blocked" / "share").c_str(), 1);

  EXPECT_EQ(PackageInfo::dataFolder(), "");
}

TEST_F(PackageInfoTest, DataFolderIsEmptyWithoutAPackage) {
  // Empty package values leave no folder to name.
  PackageInfo::setPackage("", "", "", "");

  EXPECT_EQ(PackageInfo::dataFolder(), "");
}

}  // namespace
}  // namespace fl

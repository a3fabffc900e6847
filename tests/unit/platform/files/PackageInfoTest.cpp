/*
 * Checks where PackageInfo puts its per-user data folder and when it gives up. The folder is made
 * under the data home set by the DataHomeTest fixture, comes back with a trailing separator, and
 * is the empty string when the package is unset or the folder cannot be made.
 */
#include "platform/files/PackageInfo.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/DataHomeTest.h"

namespace fl {
namespace {

using PackageInfoTest = testing_support::DataHomeTest;

TEST_F(PackageInfoTest, DataFolderIsMadeUnderTheUsersDataHome) {
  const std::string folder = PackageInfo::dataFolder();

  // Appending "" to the fixture's path adds the trailing separator, so the returned string must
  // end with one.
  EXPECT_EQ(std::filesystem::path(folder), dataFolder() / "");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(PackageInfo::packageName(), "com.tavrin.Vestrel");
  EXPECT_EQ(PackageInfo::version(), "1.0.22");
}

TEST_F(PackageInfoTest, DataFolderIsEmptyWhenItCannotBeMade) {
  // A regular file at blocked means nothing can be created beneath it, so making the folder has to
  // fail.
  writeFile(root_ / "blocked", "a file where a folder should be");
  ::setenv("XDG_DATA_HOME", (root_ / "blocked" / "share").c_str(), 1);

  EXPECT_EQ(PackageInfo::dataFolder(), "");
}

TEST_F(PackageInfoTest, DataFolderIsEmptyWithoutAPackage) {
  PackageInfo::setPackage("", "", "", "");

  EXPECT_EQ(PackageInfo::dataFolder(), "");
}

TEST_F(PackageInfoTest, ARelativeDataHomeIsIgnoredForTheOneInTheHomeFolder) {
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome ? oldHome : "";
  ::setenv("HOME", root_.c_str(), 1);
  ::setenv("XDG_DATA_HOME", "relative/share", 1);

  // HOME is restored right after the call, before any expectation can stop the test.
  const std::string folder = PackageInfo::dataFolder();
  ::setenv("HOME", savedHome.c_str(), 1);

  // The relative XDG_DATA_HOME is passed over for the .local/share folder under HOME.
  EXPECT_EQ(std::filesystem::path(folder),
            root_ / ".local" / "share" / "Tavrin Games" / "Vestrel" / "");
  // Nothing was created relative to the working directory.
  EXPECT_FALSE(std::filesystem::exists("relative"));
}

}  // namespace
}  // namespace fl

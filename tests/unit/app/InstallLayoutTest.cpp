#include "app/InstallLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "app/Version.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

class InstallLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("vestrel-layout-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "bin");
  }
  void TearDown() override { fs::remove_all(root_); }
  void touch(const fs::path& file) { std::ofstream(root_ / file) << "x"; }

  fs::path root_;
};

TEST_F(InstallLayoutTest, ABuildKeepsProgramAndDataBesideTheEntry) {
  touch("bin/vestrel-program.so");
  EXPECT_EQ(InstallLayout::programFile(root_ / "bin"), root_ / "bin" / "vestrel-program.so");
  EXPECT_EQ(InstallLayout::dataFolder(root_ / "bin"), root_ / "bin");
}

TEST_F(InstallLayoutTest, AnInstalledTreeIsFoundRelativeToTheEntryWhereverItLies) {
  const fs::path bin = root_ / "bin";
  // Files of other programs beside the entry, of any name, do not make it a build.
  touch("bin/manifest");
  fs::create_directories(bin / "fonts");
  EXPECT_EQ(InstallLayout::programFile(bin),
            (bin / INSTALLED_PROGRAM_FOLDER / "vestrel-program.so").lexically_normal());
  EXPECT_EQ(InstallLayout::dataFolder(bin), (bin / INSTALLED_DATA_FOLDER).lexically_normal());
  // Both lie inside the tree the entry belongs to, not at a fixed prefix.
  EXPECT_EQ(InstallLayout::dataFolder(bin).string().rfind(root_.string(), 0), 0u);
  EXPECT_EQ(InstallLayout::programFile(bin).string().rfind(root_.string(), 0), 0u);
}

}  // namespace
}  // namespace tavrin

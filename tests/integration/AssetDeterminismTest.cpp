// The generator gives the same bytes from the same sources, and leaves unchanged files alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "support/GameDir.h"

namespace {

namespace fs = std::filesystem;

using testing_support::kGameDir;

// Each test gets a folder named after the process id. It is emptied before the test and removed
// after, so output left by an earlier run cannot take part.
class AssetGeneratorRun : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("vestrel-assetgen-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the generator into `name` under the test's folder and returns that folder.
  fs::path generate(const std::string& name) {
    const fs::path out = root_ / name;
    // Every path is quoted so that spaces survive the shell. The embedded source is written inside
    // `out`, so it is compared along with the rest of the output.
    const std::string command = std::string("\"") + VESTREL_ASSETGEN + "\" --out \"" +
                                out.string() + "\" --embed \"" +
                                (out / "BackCppJpeg.cpp").string() + "\" --font \"" +
                                (kGameDir / "fonts/ruslan.ttf").string() + "\" --icons \"" +
                                VESTREL_ICONS_DIR + "\" --flags \"" + VESTREL_FLAGS_DIR + "\"";
    // EXPECT rather than ASSERT: gtest's fatal assertions need a void function. A failed run is
    // reported, and the comparison then goes on with whatever was written.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return out;
  }

  static std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      // Keys are paths relative to the folder, so two output folders compare file by file under
      // the same names.
      files[fs::relative(entry.path(), folder).string()] =
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
  }

  static std::map<std::string, fs::file_time_type> stamps(const fs::path& folder) {
    std::map<std::string, fs::file_time_type> times;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file())
        times[fs::relative(entry.path(), folder).string()] = entry.last_write_time();
    }
    return times;
  }

  fs::path root_;
};

TEST_F(AssetGeneratorRun, SameSourcesGiveSameBytesAndUnchangedFilesAreNotRewritten) {
  const fs::path first = generate("first");
  const fs::path second = generate("second");
  const auto a = contents(first);
  const auto b = contents(second);
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a.count("manifest"));
  EXPECT_TRUE(a.count("BackCppJpeg.cpp"));
  // Equal counts, together with every key of `a` being found in `b`, mean both runs wrote the same
  // set of files.
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [path, bytes] : a) {
    ASSERT_TRUE(b.count(path)) << path;
    EXPECT_TRUE(bytes == b.at(path)) << path << " differs between two runs";
  }

  const auto before = stamps(first);
  // This third run goes into the already filled folder. Unchanged write times show that files with
  // identical bytes were left untouched rather than rewritten.
  generate("first");
  EXPECT_EQ(stamps(first), before);
}

}  // namespace

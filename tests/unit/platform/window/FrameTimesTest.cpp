/*
 * Tests FrameTimes, which notes, between frameStarted and frameEnded, each frame's start, wall
 * time and CPU time in milliseconds and writes them one line per frame on write().
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/window/FrameTimes.h"

namespace {

TEST(FrameTimes, WritesEachFrameItsStartAndItsWorkInOrder) {
  // A fixed name in the temporary folder, removed once it has been read back.
  const auto path = std::filesystem::temp_directory_path() / "vestrel-frame-times-test.txt";
  fl::FrameTimes times(path.string());
  for (int frame = 0; frame < 3; ++frame) {
    times.frameStarted();
    times.frameEnded();
  }
  ASSERT_TRUE(times.write());
  std::ifstream written(path);
  struct Line {
    double start, ms, cpuMs;
  };
  std::vector<Line> lines;
  Line line{};
  while (written >> line.start >> line.ms >> line.cpuMs) lines.push_back(line);
  std::filesystem::remove(path);
  ASSERT_EQ(lines.size(), 3u);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_GE(lines[i].ms, 0);
    EXPECT_GE(lines[i].cpuMs, 0);
    if (i > 0) {
      // Start times may repeat but never go backwards.
      EXPECT_GE(lines[i].start, lines[i - 1].start);
    }
  }
}

// An empty path switches recording off and write() then succeeds with nothing to do; a path in a
// folder that does not exist makes write() fail.
TEST(FrameTimes, WithoutAFileNothingIsKeptOrWritten) {
  fl::FrameTimes times("");
  EXPECT_FALSE(times.wanted());
  times.frameStarted();
  times.frameEnded();
  EXPECT_TRUE(times.write());
  EXPECT_FALSE(fl::FrameTimes("/nonexistent-folder/times.txt").write());
}

}  // namespace

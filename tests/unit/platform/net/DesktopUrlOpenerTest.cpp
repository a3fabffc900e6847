/*
 * Tests DesktopUrlOpener against a helper program that writes, to the file named by
 * DESCRIPTOR_REPORT, the descriptors it started with and the argument it got. The fixture sets
 * that variable and points the opener at the helper. awaitReport polls for the file, parses it and
 * deletes it, so a second open in the same test waits for a fresh report. The tests check that
 * only the standard descriptors and the exact address pass, that an overlong address is refused
 * with a message, and that a program that cannot start is not reported as opened.
 */
#include "platform/net/DesktopUrlOpener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TempDataHome.h"

namespace {

using testing::HasSubstr;

// What the stand-in opener (tests/helpers/descriptor_report.c) saw.
struct Report {
  std::vector<int> descriptors;
  std::string argument;
};

class DesktopUrlOpenerTest : public testing::Test {
 protected:
  // Its report once written; nothing when the program never ran.
  std::optional<Report> awaitReport() {
    // Up to 2000 tries 10 ms apart, about 20 seconds, because open returns before the program has
    // written anything.
    for (int tries = 0; tries < 2000 && !std::filesystem::exists(report_); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(report_, std::ios::binary);
    if (!in) return std::nullopt;
    Report report;
    std::string descriptors;
    // The first line holds the descriptor numbers, separated by spaces; every byte after it is the
    // argument.
    std::getline(in, descriptors);
    std::istringstream numbers(descriptors);
    for (int fd = 0; numbers >> fd;) report.descriptors.push_back(fd);
    report.argument.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(report_);
    return report;
  }

  testing_support::TempDataHome folder_;
  std::filesystem::path report_ = folder_.dir() / "report";
  testing_support::ScopedEnv reportTo_{"DESCRIPTOR_REPORT", report_.string()};
  // Declared after reportTo_, and members are built in declaration order, so the variable is
  // already set when the opener is made.
  fl::DesktopUrlOpener opener_{VESTREL_DESCRIPTOR_REPORT};
};

TEST_F(DesktopUrlOpenerTest, TheProgramGetsTheAddressAndOnlyTheStandardDescriptors) {
  // Opened as SDL opens a font and libcurl its wake-up pair: without close-on-exec.
  std::FILE* file = std::fopen("/dev/null", "r");
  int pair[2] = {-1, -1};
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  // The quotes, space, ampersand and question mark would be split or acted on by a shell, so they
  // must arrive byte for byte.
  const std::string url = "https://example.org/a?b=c&d='e f'";
  EXPECT_TRUE(opener_.open(url));
  const auto report = awaitReport();
  std::fclose(file);
  ::close(pair[0]);
  ::close(pair[1]);
  ASSERT_TRUE(report);
  // Every descriptor the program saw is 0, 1 or 2, so neither the FILE's nor the socket pair's
  // crossed over.
  EXPECT_THAT(report->descriptors, testing::Each(testing::Le(2)));
  EXPECT_EQ(report->argument, url);
}

TEST_F(DesktopUrlOpenerTest, AnAddressTooLongToPassIsRefusedUpFront) {
  const std::size_t longest = fl::DesktopUrlOpener::maxArgumentBytes() - 1;
  const std::string fits = "https://example.org/" + std::string(longest - 20, 'a');
  EXPECT_TRUE(opener_.open(fits));
  const auto report = awaitReport();
  ASSERT_TRUE(report);
  EXPECT_EQ(report->argument, fits);

  testing::internal::CaptureStderr();
  // One byte more is refused before any program starts, and the message gives the length, longest
  // + 1.
  EXPECT_FALSE(opener_.open(fits + "a"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("refused to open an address of " + std::to_string(longest + 1) + " bytes"));
}

TEST_F(DesktopUrlOpenerTest, AProgramThatCannotStartIsNotReportedAsOpened) {
  fl::DesktopUrlOpener missing(folder_.dir() / "no-such-opener");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(missing.open("https://example.org/"));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("could not be started"));
}

}  // namespace

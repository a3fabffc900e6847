/*
 * Drives CommandLine::answer with argument lists and temporary files in place of standard output
 * and standard error, then checks what each stream received. A table of cases covers the help,
 * version and unknown arguments and shows that only the first argument after the program name
 * decides. A second test points output at /dev/full to show that a failed write becomes its own
 * status and an error message.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Version.h"

namespace tavrin {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File temporaryFile() { return {std::tmpfile(), &std::fclose}; }

// Writing leaves the position at the end of the file, so it must go back to the start before
// anything can be read.
std::string contents(std::FILE* file) {
  std::rewind(file);
  std::string text;
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) text += static_cast<char>(c);
  return text;
}

// The version answer must match this line exactly, newline included.
const std::string kVersionLine = std::string("Vestrel Vudev ") + APP_VERSION + "\n";

// What standard output must hold: nothing, text opening with the usage line, or exactly the
// version line.
enum class Said { NOTHING, USAGE, VERSION };

struct ArgumentsCase {
  std::vector<const char*> argv;
  // Empty when answer gives no status, as for a bare program name or an empty argv.
  std::optional<int> status;
  Said out;
  // A part of standard error; "" when it stays empty.
  std::string err;
};

class CommandLineTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(CommandLineTest, AnswersTheFirstArgument) {
  const ArgumentsCase& c = GetParam();
  const File out = temporaryFile();
  const File err = temporaryFile();
  EXPECT_EQ(CommandLine::answer(c.argv, out.get(), err.get()), c.status);
  const std::string said = contents(out.get());
  switch (c.out) {
    case Said::NOTHING:
      EXPECT_EQ(said, "");
      break;
    case Said::USAGE:
      EXPECT_TRUE(said.starts_with("Usage: vestrel [--help | --version]\n")) << said;
      // Help must not also print the version line.
      EXPECT_EQ(said.find(kVersionLine), std::string::npos) << said;
      break;
    case Said::VERSION:
      EXPECT_EQ(said, kVersionLine);
      break;
  }
  const std::string complained = contents(err.get());
  // An empty expectation means standard error must get no bytes at all, not just lack some text.
  if (c.err.empty()) {
    EXPECT_EQ(complained, "");
  } else {
    EXPECT_NE(complained.find(c.err), std::string::npos) << complained;
  }
}

// An empty string or "-version" is not taken as an option and counts as unknown, just like
// "--no-such".
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(ArgumentsCase{{"vestrel"}, std::nullopt, Said::NOTHING, ""},
                    ArgumentsCase{{}, std::nullopt, Said::NOTHING, ""},
                    ArgumentsCase{{"vestrel", "--help"}, 0, Said::USAGE, ""},
                    ArgumentsCase{{"vestrel", "-h"}, 0, Said::USAGE, ""},
                    ArgumentsCase{{"vestrel", "--version"}, 0, Said::VERSION, ""},
                    // The first of several decides; what follows it is not looked at.
                    ArgumentsCase{{"vestrel", "--help", "--version"}, 0, Said::USAGE, ""},
                    ArgumentsCase{{"vestrel", "--version", "--help"}, 0, Said::VERSION, ""},
                    ArgumentsCase{{"vestrel", "--help", "--no-such"}, 0, Said::USAGE, ""},
                    ArgumentsCase{{"vestrel", "--no-such", "--help"},
                                  CommandLine::BAD_ARGUMENTS,
                                  Said::NOTHING,
                                  "unknown argument '--no-such'"},
                    ArgumentsCase{{"vestrel", ""},
                                  CommandLine::BAD_ARGUMENTS,
                                  Said::NOTHING,
                                  "unknown argument ''"},
                    ArgumentsCase{{"vestrel", "-version"},
                                  CommandLine::BAD_ARGUMENTS,
                                  Said::NOTHING,
                                  "unknown argument '-version'"}));

// An answer that could not be written is a failure, said on standard error.
TEST(CommandLineWriteTest, AFullOutputIsAnError) {
  for (const char* option : {"--help", "--version"}) {
    // On Linux, /dev/full opens without error but every write to it fails with "No space left on
    // device", which makes the written answer fail.
    const File full(std::fopen("/dev/full", "w"), &std::fclose);
    ASSERT_NE(full, nullptr);
    const File err = temporaryFile();
    const std::vector<const char*> argv{"vestrel", option};
    EXPECT_EQ(CommandLine::answer(argv, full.get(), err.get()), CommandLine::WRITE_FAILED)
        << option;
    // The message must carry the system's reason, not just say that writing failed.
    EXPECT_NE(contents(err.get()).find("could not write to standard output: No space left"),
              std::string::npos)
        << option;
  }
}

}  // namespace
}  // namespace tavrin

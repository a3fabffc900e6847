/*
 * Handles the arguments before any window opens, looking only at argv[1]. --help or -h prints the
 * usage and --version prints the version, both on out; written then decides the status. With no
 * argument the answer is empty and the game starts. Any other first argument prints the usage on
 * err and gives BAD_ARGUMENTS.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <string_view>

#include "app/Version.h"

namespace tavrin {

namespace {

constexpr const char* kUsage =
    "Usage: vestrel [--help | --version]\n"
    "Vestrel Vudev, a lines puzzle: move balls along free paths to line up four or five of one\n"
    "colour. The game opens full screen; Escape goes back one screen.\n"
    "Settings come from the environment (VESTREL_USERDATA_HOST, VESTREL_USERDATA_KEY, ...);\n"
    "see vestrel(6).\n";

// An answer nobody received is not a success: the caller may be a script that reads it.
int written(std::FILE* out, std::FILE* err) {
  // fflush reports buffered text that could not be delivered, and ferror reports an earlier failed
  // write on the same stream.
  if (std::fflush(out) == 0 && std::ferror(out) == 0) return 0;
  std::fprintf(err, "vestrel: could not write to standard output: %s\n", std::strerror(errno));
  return CommandLine::WRITE_FAILED;
}

}  // namespace

std::optional<int> CommandLine::answer(std::span<const char* const> argv, std::FILE* out,
                                       std::FILE* err) {
  // Nothing beyond the program's name, or an empty argv.
  if (argv.size() < 2) return std::nullopt;
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") {
    std::fputs(kUsage, out);
    return written(out, err);
  }
  if (first == "--version") {
    std::fprintf(out, "Vestrel Vudev %s\n", APP_VERSION);
    return written(out, err);
  }
  std::fprintf(err, "vestrel: unknown argument '%s'\n%s", argv[1], kUsage);
  return BAD_ARGUMENTS;
}

}  // namespace tavrin

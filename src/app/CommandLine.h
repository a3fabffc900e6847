#pragma once

#include <cstdio>
#include <optional>
#include <span>

namespace tavrin {

// What the entry makes of its arguments before any window opens. --help and --version answer on
// standard output; of several arguments the first decides, as GNU tools do, so an unknown one
// before them is a mistake and one after them is not looked at.
class CommandLine {
 public:
  // sysexits' EX_USAGE: an argument the game does not take.
  static constexpr int BAD_ARGUMENTS = 64;
  // sysexits' EX_IOERR: the answer could not be written (a full disk, a closed pipe).
  static constexpr int WRITE_FAILED = 74;

  // The exit status when the arguments were all there was to do; nothing when the game starts.
  // `argv` is main's, the program's name first.
  static std::optional<int> answer(std::span<const char* const> argv, std::FILE* out,
                                   std::FILE* err);
};

}  // namespace tavrin

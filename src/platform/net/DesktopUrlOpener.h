#pragma once

#include <cstddef>
#include <string>

#include "platform/net/UrlOpener.h"

namespace fl {

// The desktop's browser: starts xdg-open with the address as its one argument, without a shell
// and without waiting for it. The program started gets the standard descriptors and nothing
// else of the game's: no files, sockets or X connection.
class DesktopUrlOpener : public UrlOpener {
 public:
  // `program` is looked up on PATH unless it holds a "/".
  explicit DesktopUrlOpener(std::string program = "xdg-open");

  // False, with a line on stderr, when the program could not be started or the address is too
  // long to pass to it.
  bool open(const std::string& url) override;

  // The longest argument the kernel passes to a program, its terminating NUL included.
  static std::size_t maxArgumentBytes();

 private:
  std::string program_;
};

}  // namespace fl

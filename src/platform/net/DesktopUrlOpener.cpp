#include "platform/net/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <system_error>
#include <thread>
#include <utility>

namespace fl {
namespace {

// What posix_spawn needs to start a program clean, released whatever happens.
class SpawnSettings {
 public:
  SpawnSettings() {
    posix_spawn_file_actions_init(&actions_);
    // Every descriptor above the standard three is closed in the child, whether or not whoever
    // opened it (SDL, libcurl, the mixer) asked for close-on-exec.
    posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    posix_spawnattr_init(&attributes_);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes_, &none);
    // A signal the game ignores would stay ignored in the browser.
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes_, &all);
    posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  }
  ~SpawnSettings() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(std::string program) : program_(std::move(program)) {}

std::size_t DesktopUrlOpener::maxArgumentBytes() {
  // Linux's MAX_ARG_STRLEN: 32 pages.
  return 32 * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

bool DesktopUrlOpener::open(const std::string& url) {
  if (url.size() >= maxArgumentBytes()) {
    std::cerr << "vestrel: refused to open an address of " << url.size() << " bytes: at most "
              << maxArgumentBytes() - 1 << " fit in a program's argument\n";
    return false;
  }
  const SpawnSettings settings;
  char* const argv[] = {program_.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t child = 0;
  // glibc reports a program that did not start (not found, arguments too large) here.
  const int error = posix_spawnp(&child, program_.c_str(), settings.actions(),
                                 settings.attributes(), argv, environ);
  if (error != 0) {
    std::cerr << "vestrel: the browser could not be started (" << program_
              << "): " << std::strerror(error) << '\n';
    return false;
  }
  // xdg-open may stay for as long as the browser it started; it is reaped aside.
  try {
    std::thread([child] {
      while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: it stays a zombie until the game ends, and the page is open all the same.
  }
  return true;
}

}  // namespace fl

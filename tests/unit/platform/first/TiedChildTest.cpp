/*
 * Tests TiedChild::run, which runs a piece of work in a child process and returns the work's
 * result. One test has the parent hold a store lock and an inheritable pipe, and checks that the
 * child sees only the standard streams. The other runs TiedChild inside a forked "game" whose work
 * forks a waiting process of its own, kills the game, and checks that both end. Helpers read /proc
 * to count open descriptors and to tell whether a process has ended.
 */
#include "platform/first/TiedChild.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/first/StoreLock.h"
#include "support/TempDataHome.h"

namespace fl {
namespace {

// The descriptors this process holds beyond the standard streams.
int descriptorsBeyondTheStandardStreams() {
  int count = 0;
  DIR* folder = ::opendir("/proc/self/fd");
  if (folder == nullptr) return -1;
  while (const dirent* entry = ::readdir(folder)) {
    const int fd = std::atoi(entry->d_name);
    // Skips "." and "..", descriptors 0 to 2, and the descriptor opendir holds to read this
    // folder, which would otherwise count itself.
    if (entry->d_name[0] != '.' && fd > STDERR_FILENO && fd != ::dirfd(folder)) ++count;
  }
  ::closedir(folder);
  return count;
}

// Gone, or a zombie that nobody has reaped yet: either way it shows and holds nothing.
bool ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The command name in /proc/<pid>/stat is in parentheses and may hold spaces or ')', so the
  // state letter is found after the last ')'; "Z" marks a zombie.
  const auto end = line.rfind(')');
  return end != std::string::npos && line.compare(end + 1, 3, " Z ") == 0;
}

bool endsSoon(pid_t pid) {
  // Up to 500 checks 10 ms apart: about five seconds.
  for (int i = 0; i < 500 && !ended(pid); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ended(pid);
}

TEST(TiedChild, KeepsNoneOfTheGamesDescriptorsButTheStandardStreams) {
  const testing_support::TempDataHome home;
  const StoreLock lock = StoreLock::take(home.dir().string() + "/", "vestrel");
  ASSERT_EQ(lock.state(), StoreLock::State::OWNED);
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);  // not close-on-exec
  // At least the lock and both pipe ends are open here, so a count of zero in the child shows that
  // none of them were passed on.
  ASSERT_GE(descriptorsBeyondTheStandardStreams(), 4);
  const auto streamsAlone = [] {
    // A zero-byte write to stderr returns 0 only while descriptor 2 is open. The child's 7 reaches
    // the parent only if both checks passed there; 1 means one failed.
    return descriptorsBeyondTheStandardStreams() == 0 && ::write(STDERR_FILENO, "", 0) == 0;
  };
  EXPECT_EQ(TiedChild::run([&] { return streamsAlone() ? 7 : 1; }), 7);
  ::close(pipe[0]);
  ::close(pipe[1]);
}

// As SDL's message box does, the work forks a process of its own that waits for input; the game
// is then killed.
TEST(TiedChild, ItAndWhatItStartsEndWithTheGame) {
  const testing_support::TempDataHome home;
  const std::string report = home.dir().string() + "/pids";
  // The game is a forked process of its own, so the test can SIGKILL it without ending the test
  // runner.
  const pid_t game = ::fork();
  ASSERT_GE(game, 0);
  if (game == 0) {
    TiedChild::run([&] {
      const pid_t box = ::fork();
      if (box == 0) {
        // Waits for signals forever, as a message box waits for input: only being killed ends it.
        for (;;) ::pause();
      }
      // Written under a .partial name and then renamed, so the parent never reads a half-written
      // pair of pids.
      std::ofstream(report + ".partial") << ::getpid() << ' ' << box << '\n';
      ::rename((report + ".partial").c_str(), report.c_str());
      ::waitpid(box, nullptr, 0);
      return 0;
    });
    ::_exit(0);
  }
  pid_t child = 0, box = 0;
  // Retries until both pids parse, for up to about five seconds; box stays 0 if they never do.
  for (int i = 0; i < 500 && !(std::ifstream(report) >> child >> box); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_GT(box, 0);
  EXPECT_FALSE(ended(child));
  EXPECT_FALSE(ended(box));

  ::kill(game, SIGKILL);
  ::waitpid(game, nullptr, 0);
  EXPECT_TRUE(endsSoon(child));
  EXPECT_TRUE(endsSoon(box));
}

}  // namespace
}  // namespace fl

#include "platform/first/StoreLock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/TempDataHome.h"

namespace fl {
namespace {

namespace fs = std::filesystem;
using State = StoreLock::State;

// A lock belongs to one opening of the folder or the file: a second take in this process stands
// for another copy of the game.
class StoreLockTest : public ::testing::Test {
 protected:
  testing_support::TempDataHome home_;
  std::string folder_ = home_.dir().string() + "/";

  StoreLock take() const { return StoreLock::take(folder_, "vestrel"); }
};

// Whatever lies at the lock file's place, one copy owns the store and the next is refused until
// it lets go. (Run as root, the two unreadable shapes open all the same.)
TEST_F(StoreLockTest, OneCopyOwnsTheStoreWhateverLiesAtTheLockFilesPlace) {
  const std::string lock = folder_ + "vestrel.lock";
  const std::string elsewhere = home_.dir().string() + "/elsewhere";
  const struct {
    const char* shape;
    std::function<void()> make;
  } shapes[] = {
      {"nothing yet", [] {}},
      {"a folder", [&] { fs::create_directory(lock); }},
      {"a link into a missing folder", [&] { fs::create_symlink(elsewhere + "/gone/x", lock); }},
      {"a link to itself", [&] { fs::create_symlink("vestrel.lock", lock); }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
      {"a link to a missing file", [&] { fs::create_symlink(elsewhere + "/lock", lock); }},
      {"a file this user may not open",
       [&] {
         std::ofstream(lock).put('\n');
         fs::permissions(lock, fs::perms::none);
       }},
      {"nothing, in a read-only folder",
       [&] { fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec); }},
  };
  for (const auto& [shape, make] : shapes) {
    SCOPED_TRACE(shape);
    fs::permissions(folder_, fs::perms::owner_all);
    fs::remove_all(lock);
    fs::remove_all(elsewhere);
    fs::create_directory(elsewhere);
    make();
    {
      const StoreLock first = take();
      EXPECT_EQ(first.state(), State::OWNED);
      EXPECT_EQ(take().state(), State::HELD_ELSEWHERE);
    }
    EXPECT_EQ(take().state(), State::OWNED);
  }
  fs::permissions(folder_, fs::perms::owner_all);
}

// Copies of earlier versions lock the file alone.
TEST_F(StoreLockTest, ACopyThatLocksTheFileAloneIsAnotherCopy) {
  const int earlier = ::open((folder_ + "vestrel.lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(earlier, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(take().state(), State::HELD_ELSEWHERE);
  ::close(earlier);
  EXPECT_EQ(take().state(), State::OWNED);
}

TEST_F(StoreLockTest, AKilledOwnerBlocksNobody) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t owner = ::fork();
  ASSERT_GE(owner, 0);
  if (owner == 0) {
    const StoreLock held = take();
    const char state = held.state() == State::OWNED ? 'o' : '-';
    if (::write(ready[1], &state, 1) != 1) ::_exit(1);
    for (;;) ::pause();
  }
  char state = 0;
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  EXPECT_EQ(state, 'o');
  EXPECT_EQ(take().state(), State::HELD_ELSEWHERE);

  ::kill(owner, SIGKILL);
  ::waitpid(owner, nullptr, 0);
  EXPECT_EQ(take().state(), State::OWNED);
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST_F(StoreLockTest, AProgramTheOwnerStartsDoesNotKeepTheLock) {
  // The spawning parent may go on before the child has closed what it must not inherit; a line
  // printed by the started program shows that the exec is over.
  int started[2];
  ASSERT_EQ(::pipe(started), 0);
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, started[1], STDOUT_FILENO);
  pid_t child = 0;
  {
    const StoreLock held = take();
    ASSERT_EQ(held.state(), State::OWNED);
    const char* argv[] = {"sh", "-c", "echo; exec sleep 30", nullptr};
    ASSERT_EQ(::posix_spawnp(&child, "sh", &actions, nullptr, const_cast<char**>(argv), environ),
              0);
  }
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(started[1]);
  char line = 0;
  EXPECT_EQ(::read(started[0], &line, 1), 1);
  ::close(started[0]);
  EXPECT_EQ(take().state(), State::OWNED);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

TEST_F(StoreLockTest, NoFolderIsNothingToGuardAndAFolderThatCannotBeLockedSaysWhy) {
  EXPECT_EQ(StoreLock::take("", "vestrel").state(), State::NO_FOLDER);
  const StoreLock missing = StoreLock::take(folder_ + "missing/", "vestrel");
  EXPECT_EQ(missing.state(), State::UNLOCKABLE);
  EXPECT_EQ(missing.problem(), std::strerror(ENOENT));
}

}  // namespace
}  // namespace fl

#include "platform/first/StoreLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "support/TempDataHome.h"

namespace fl {
namespace {

using State = StoreLock::State;

// A lock belongs to one opening of the file: a second take in this process stands for another
// copy of the game.
class StoreLockTest : public ::testing::Test {
 protected:
  testing_support::TempDataHome home_;
  std::string folder_ = home_.dir().string() + "/";

  StoreLock take() const { return StoreLock::take(folder_, "vestrel"); }
};

TEST_F(StoreLockTest, OneCopyOwnsTheStoreUntilItLetsGo) {
  {
    const StoreLock first = take();
    EXPECT_EQ(first.state(), State::OWNED);
    EXPECT_EQ(take().state(), State::HELD_ELSEWHERE);
  }
  // The lock file stays behind and blocks nobody.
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

TEST_F(StoreLockTest, NoLockToBeHadIsNotAnotherCopy) {
  EXPECT_EQ(StoreLock::take("", "vestrel").state(), State::UNAVAILABLE);  // no data folder
  EXPECT_EQ(StoreLock::take(folder_ + "missing/", "vestrel").state(), State::UNAVAILABLE);
}

}  // namespace
}  // namespace fl

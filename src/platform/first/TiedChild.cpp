#include "platform/first/TiedChild.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace fl {

namespace {

// The exit status of a child that could not be tied to its parent and did not run its work.
constexpr int kNotTied = 127;

// Ends the child's process group, which all it starts belong to (an async-signal-safe kill).
void endGroup(int) { ::kill(0, SIGKILL); }

// In the child: a process group of its own, ended whole by the signal its parent's end sends and
// by any that asks it to end (the caller's handlers would only raise a flag here); no descriptor
// but the standard streams. False when the parent has ended already.
bool tieTo(pid_t parent) {
  if (::setpgid(0, 0) != 0) return false;
  struct sigaction action {};
  action.sa_handler = endGroup;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM}) ::sigaction(signal, &action, nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) return false;
  return ::close_range(STDERR_FILENO + 1, ~0U, 0) == 0;
}

}  // namespace

int TiedChild::run(const std::function<int()>& work) {
  const pid_t parent = ::getpid();
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) ::_exit(tieTo(parent) ? work() : kNotTied);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace fl

#include "platform/window/StopSignals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace fl {
namespace {

// Only async-signal-safe work in the handlers: flags, alarm(2), signal(2), raise(3).
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> asked{false};    // a signal came, whether taken or not
std::atomic<bool> pending{false};  // not taken by the frame loop yet

// The signal's own way out: the process ends as if it had never been handled.
void endAsTheSignalWould(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void onStop(int signal) {
  if (asked.exchange(true)) {
    endAsTheSignalWould(signal);
    return;
  }
  pending = true;
  ::alarm(StopSignals::GRACE_SECONDS);
}

void onGraceOver(int) { endAsTheSignalWould(SIGTERM); }

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void StopSignals::install() {
  for (const int signal : {SIGINT, SIGTERM}) handle(signal, onStop);
  handle(SIGALRM, onGraceOver);
}

bool StopSignals::takeRequest() { return pending.exchange(false); }

}  // namespace fl

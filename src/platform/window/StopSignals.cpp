#include "platform/window/StopSignals.h"

#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <initializer_list>
#include <mutex>
#include <thread>

namespace fl {
namespace {

// Only async-signal-safe work in the handlers: flags, alarm(2), signal(2), raise(3), sem_post(3).
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<bool> asked{false};    // a signal came, whether taken or not
std::atomic<bool> pending{false};  // not taken by the frame loop yet
sem_t requests;                    // posted at each request, for the waking thread
std::atomic<void (*)()> waker{nullptr};
std::once_flag wakingStarted;

// Runs the waker for each request; blocked in sem_wait the rest of the time.
void wakeAtEachRequest() {
  sem_init(&requests, 0, 0);
  std::thread([] {
    for (;;) {
      if (sem_wait(&requests) != 0) continue;  // interrupted by a signal
      if (const auto wake = waker.load()) wake();
    }
  }).detach();
}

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
  if (waker.load() != nullptr) sem_post(&requests);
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

void StopSignals::install(void (*wake)()) {
  if (wake != nullptr) {
    std::call_once(wakingStarted, wakeAtEachRequest);
    waker = wake;
  }
  for (const int signal : {SIGINT, SIGTERM}) handle(signal, onStop);
  handle(SIGALRM, onGraceOver);
}

bool StopSignals::takeRequest() { return pending.exchange(false); }

}  // namespace fl

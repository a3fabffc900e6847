#include "platform/first/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace fl {

namespace {

// Only async-signal-safe work here: whoever handles SIGTERM (the window layer turns it into a
// quit event) takes it from there.
void forwardAsTerminate(int) { std::raise(SIGTERM); }

}  // namespace

void QuitSignals::install() {
  struct sigaction action {};
  action.sa_handler = forwardAsTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

}  // namespace fl

/*
 * Wraps a TimerQueue entry of the running Application. delay schedules it on that application's
 * clock, and stop marks the shared entry cancelled.
 */
#include "platform/window/Timer.h"

#include <stdexcept>

#include "platform/window/Application.h"

namespace fl {

std::shared_ptr<Timer> Timer::delay(std::function<void()> callback, int ms) {
  Application* app = Application::current();
  if (app == nullptr) throw std::logic_error("Timer::delay needs a running application");
  auto entry =
      app->timers().add(app->getTimer() + std::uint64_t(std::max(ms, 0)), std::move(callback));
  return std::shared_ptr<Timer>(new Timer(std::move(entry)));
}

void Timer::stop() { entry_->cancelled = true; }

}  // namespace fl

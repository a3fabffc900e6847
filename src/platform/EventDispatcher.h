#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace fl {

// Listeners are keyed by their owner (usually the object whose member handles the event), so that
// adding the same owner twice for one type and phase is ignored and the owner can remove itself.
// An owner that listens on another object's events removes its listeners before it dies.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  using Listener = std::function<void(Event&)>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  void addEventListener(const std::string& type, const void* owner, Listener listener,
                        bool useCapture = false);
  void removeEventListener(const std::string& type, const void* owner, bool useCapture = false);
  bool hasEventListener(const std::string& type) const;

  // Delivers the event with this object as its target; display objects add capture and bubbling.
  virtual void dispatchEvent(Event& event);

 protected:
  // Calls this object's listeners of the event's current phase; listeners added during the call
  // wait for the next event, listeners removed during it are skipped.
  void invokeListeners(Event& event, bool capturePhase);

 private:
  struct Entry {
    const void* owner;
    bool useCapture;
    Listener listener;
    bool removed = false;
  };
  std::map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
};

}  // namespace fl

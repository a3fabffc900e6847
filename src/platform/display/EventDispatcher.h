#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Event.h"
#include "platform/display/ListenerRegistration.h"

namespace fl {

// Listeners are keyed by their owner (usually the object whose member handles the event), so that
// adding the same owner twice for one type and phase is ignored. A listener stays as long as the
// registration that adding it returned: owners keep them as members and so drop their listeners
// when they go.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
 public:
  using Listener = std::function<void(Event&)>;

  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() = default;

  // A duplicate add keeps the first listener and returns another registration of it.
  ListenerRegistration addEventListener(const std::string& type, const void* owner,
                                        Listener listener, bool useCapture = false);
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
    std::weak_ptr<void> registration;
  };
  using ListenerMap = std::map<std::string, std::vector<std::shared_ptr<Entry>>>;

  static void remove(ListenerMap& listeners, const std::string& type, const Entry* entry);

  // Held apart from the dispatcher so that registrations can tell whether it still exists.
  std::shared_ptr<ListenerMap> listeners_ = std::make_shared<ListenerMap>();
};

}  // namespace fl

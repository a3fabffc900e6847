/*
 * Keeps, for each event type, a list of listener entries held by shared pointers, and calls the
 * entries of the matching phase when an event reaches this object. An owner may have one entry per
 * type and phase. Delivery walks a copy of the list, so removal must also flag the shared entry,
 * which the copy still sees.
 */
#include "platform/EventDispatcher.h"

#include <algorithm>

namespace fl {

void EventDispatcher::addEventListener(const std::string& type, const void* owner,
                                       Listener listener, bool useCapture) {
  auto& entries = listeners_[type];
  for (const auto& e : entries) {
    // The same owner and phase already listen, so the new listener is discarded, not swapped in.
    if (e->owner == owner && e->useCapture == useCapture) return;
  }
  entries.push_back(std::make_shared<Entry>(Entry{owner, useCapture, std::move(listener)}));
}

void EventDispatcher::removeEventListener(const std::string& type, const void* owner,
                                          bool useCapture) {
  auto found = listeners_.find(type);
  if (found == listeners_.end()) return;
  auto& entries = found->second;
  for (auto it = entries.begin(); it != entries.end(); ++it) {
    if ((*it)->owner == owner && (*it)->useCapture == useCapture) {
      (*it)->removed = true;
      entries.erase(it);
      return;
    }
  }
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto found = listeners_.find(type);
  return found != listeners_.end() && !found->second.empty();
}

void EventDispatcher::dispatchEvent(Event& event) {
  // When a shared pointer owns this dispatcher, this reference keeps it alive until delivery ends,
  // even if a listener drops every other owner. Otherwise the lock yields null and holds nothing.
  const auto keepAlive = weak_from_this().lock();
  event.target_ = this;
  event.phase_ = EventPhase::AtTarget;
  invokeListeners(event, false);
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  auto found = listeners_.find(event.type());
  if (found == listeners_.end()) return;
  // Copying the vector copies the shared pointers, not the entries, so listeners added during the
  // loop are not in it.
  const auto snapshot = found->second;
  event.currentTarget_ = this;
  for (const auto& entry : snapshot) {
    if (entry->removed || entry->useCapture != capturePhase) continue;
    entry->listener(event);
  }
}

}  // namespace fl

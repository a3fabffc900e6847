/*
 * Keeps listeners per type in a map held by shared pointer. Each add returns a registration whose
 * shared token, when the last holder lets it go, removes the entry through a weak reference to the
 * map. A token that outlives the dispatcher therefore does nothing. Dispatch calls a snapshot of
 * the type's entries, which skips those marked removed.
 */
#include "platform/display/EventDispatcher.h"

#include <algorithm>

namespace fl {

ListenerRegistration EventDispatcher::addEventListener(const std::string& type, const void* owner,
                                                       Listener listener, bool useCapture) {
  // Looking the type up creates an empty list for it if none exists yet.
  auto& entries = (*listeners_)[type];
  for (const auto& e : entries) {
    // Same owner and phase is a duplicate, and the new listener is dropped. An entry stays listed
    // only while some registration holds its token, so the lock finds it alive.
    if (e->owner == owner && e->useCapture == useCapture) {
      return ListenerRegistration(e->registration.lock());
    }
  }
  auto entry = std::make_shared<Entry>(Entry{owner, useCapture, std::move(listener), false, {}});
  std::weak_ptr<ListenerMap> listeners = listeners_;
  // The token points at the entry without owning it; the list owns it, and the deleter only
  // unlists it.
  std::shared_ptr<void> token(entry.get(), [listeners, type](void* removed) {
    if (auto alive = listeners.lock()) remove(*alive, type, static_cast<const Entry*>(removed));
  });
  entry->registration = token;
  entries.push_back(std::move(entry));
  return ListenerRegistration(std::move(token));
}

void EventDispatcher::remove(ListenerMap& listeners, const std::string& type, const Entry* entry) {
  auto found = listeners.find(type);
  if (found == listeners.end()) return;
  auto& entries = found->second;
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [entry](const auto& e) { return e.get() == entry; });
  if (it == entries.end()) return;
  (*it)->removed = true;
  entries.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
  auto found = listeners_->find(type);
  return found != listeners_->end() && !found->second.empty();
}

void EventDispatcher::dispatchEvent(Event& event) {
  // Keeps this dispatcher alive if a listener drops its last owner; it is null for one not owned
  // by a shared pointer.
  const auto keepAlive = weak_from_this().lock();
  event.target_ = this;
  event.phase_ = EventPhase::AT_TARGET;
  invokeListeners(event, false);
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  auto found = listeners_->find(event.type());
  if (found == listeners_->end()) return;
  // Copies the shared pointers, so entries added during the loop are not called and removed ones
  // stay alive until it ends.
  const auto snapshot = found->second;
  event.currentTarget_ = this;
  for (const auto& entry : snapshot) {
    if (entry->removed || entry->useCapture != capturePhase) continue;
    entry->listener(event);
  }
}

}  // namespace fl

/*
 * Keeps shared entries in insertion order; each Timer holds the same entry so that it can cancel
 * it. nextDue scans for the earliest uncancelled time. fireDue collects due entries, prunes the
 * list, and then runs the callbacks.
 */
#include "platform/window/TimerQueue.h"

#include <algorithm>

namespace fl {

std::shared_ptr<TimerQueue::Entry> TimerQueue::add(std::uint64_t due,
                                                   std::function<void()> callback) {
  auto entry = std::make_shared<Entry>(Entry{due, std::move(callback)});
  entries_.push_back(entry);
  return entry;
}

std::optional<std::uint64_t> TimerQueue::nextDue() const {
  std::optional<std::uint64_t> next;
  for (const auto& e : entries_) {
    if (!e->cancelled && (!next || e->due < *next)) next = e->due;
  }
  return next;
}

void TimerQueue::fireDue(std::uint64_t now) {
  std::vector<std::shared_ptr<Entry>> due;
  for (auto& e : entries_) {
    if (e->due <= now) due.push_back(e);
  }
  // Pruning comes before any callback runs, so entries those callbacks add are neither fired nor
  // erased in this call.
  std::erase_if(entries_, [now](const auto& e) { return e->due <= now || e->cancelled; });
  // The stable sort keeps insertion order among entries due at the same time.
  std::stable_sort(due.begin(), due.end(),
                   [](const auto& a, const auto& b) { return a->due < b->due; });
  for (auto& e : due) {
    if (!e->cancelled) e->callback();
  }
}

}  // namespace fl

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fl {

// One-shot callbacks due at a clock reading, fired on the main thread between frames.
class TimerQueue {
 public:
  struct Entry {
    std::uint64_t due;
    std::function<void()> callback;
    bool cancelled = false;
  };

  std::shared_ptr<Entry> add(std::uint64_t due, std::function<void()> callback);
  // Fires every entry due by `now`, oldest first; entries added meanwhile wait for the next call.
  void fireDue(std::uint64_t now);
  bool empty() const { return entries_.empty(); }
  // When the next entry is due; empty when none is.
  std::optional<std::uint64_t> nextDue() const;

 private:
  std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace fl

#pragma once

#include <memory>

namespace fl {

// Keeps one event listener registered for as long as it lives: destroying or resetting it removes
// the listener, so an owner that keeps its registrations as members drops its listeners when it
// goes. It refers to its dispatcher weakly and does nothing once the dispatcher has gone.
class [[nodiscard]] ListenerRegistration {
 public:
  ListenerRegistration() = default;
  ListenerRegistration(ListenerRegistration&&) noexcept = default;
  ListenerRegistration& operator=(ListenerRegistration&&) noexcept = default;
  ListenerRegistration(const ListenerRegistration&) = delete;
  ListenerRegistration& operator=(const ListenerRegistration&) = delete;
  ~ListenerRegistration() = default;

  // Removes the listener now, unless another registration of the same add still keeps it.
  void reset() noexcept { token_.reset(); }
  bool active() const noexcept { return token_ != nullptr; }

 private:
  friend class EventDispatcher;
  explicit ListenerRegistration(std::shared_ptr<void> token) : token_(std::move(token)) {}

  // Shared by every registration of one listener (a duplicate add hands out another); the last
  // one to go runs the deleter, which removes the listener.
  std::shared_ptr<void> token_;
};

}  // namespace fl

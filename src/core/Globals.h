#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace tavrin::core {

// Registry of named shared objects, through which a component reaches another without holding
// it, and the controller's play-state values.
class Globals {
 public:
  // The controller's play states.
  enum class PlayState {
    STATE_PAUSE_TEMP = -1,  // the game is suspended: the window lost the focus
    STATE_PAUSE = 0,        // no game is being played
    STATE_PLAY = 1,         // a game is being played
  };
  using enum PlayState;

  Globals() = delete;

  // Forgets everything registered so far.
  static void init();

  // Registers object under name, replacing an earlier entry.
  template <class T>
  static void set(const std::string& name, std::shared_ptr<T> object) {
    objs_.insert_or_assign(name, Entry{std::move(object), {}, std::type_index(typeid(T))});
  }

  // Registers object under name without keeping it alive: the entry names it while its owner
  // holds it, and nothing afterwards.
  template <class T>
  static void setWeak(const std::string& name, const std::shared_ptr<T>& object) {
    objs_.insert_or_assign(name, Entry{nullptr, object, std::type_index(typeid(T))});
  }

  // The object registered under name, or null when there is none or it was registered as
  // another type than T.
  template <class T>
  static std::shared_ptr<T> get(const std::string& name) {
    const auto found = objs_.find(name);
    if (found == objs_.end() || found->second.type != std::type_index(typeid(T))) return nullptr;
    const Entry& entry = found->second;
    return std::static_pointer_cast<T>(entry.owned ? entry.owned : entry.watched.lock());
  }

 private:
  struct Entry {
    std::shared_ptr<void> owned;
    std::weak_ptr<void> watched;
    std::type_index type;
  };

  static inline std::unordered_map<std::string, Entry> objs_;
};

}  // namespace tavrin::core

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
  static constexpr int STATE_PAUSE_TEMP = -1;  // the game is suspended: the window lost the focus
  static constexpr int STATE_PAUSE = 0;        // no game is being played
  static constexpr int STATE_PLAY = 1;         // a game is being played

  Globals() = delete;

  // Forgets everything registered so far.
  static void init();

  // Registers object under name, replacing an earlier entry.
  template <class T>
  static void set(const std::string& name, std::shared_ptr<T> object) {
    _objs.insert_or_assign(name, Entry{std::move(object), std::type_index(typeid(T))});
  }

  // The object registered under name, or null when there is none or it was registered as
  // another type than T.
  template <class T>
  static std::shared_ptr<T> get(const std::string& name) {
    const auto found = _objs.find(name);
    if (found == _objs.end() || found->second.type != std::type_index(typeid(T))) return nullptr;
    return std::static_pointer_cast<T>(found->second.object);
  }

 private:
  struct Entry {
    std::shared_ptr<void> object;
    std::type_index type;
  };

  static inline std::unordered_map<std::string, Entry> _objs;
};

}  // namespace tavrin::core

#pragma once

#include <string>
#include <vector>

namespace tavrin::game {

// What a reader of stored data could not use and left out, so that the store can keep the file
// as it was before anything writes over it.
class DroppedValues {
 public:
  void add(std::string what) { dropped_.push_back(std::move(what)); }
  bool empty() const { return dropped_.empty(); }
  // Everything dropped, comma-separated, for one message.
  std::string list() const;

 private:
  std::vector<std::string> dropped_;
};

}  // namespace tavrin::game

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fl {

// Parses JSON from outside the program into a tree no deeper than a limit, so that nothing that
// walks the tree afterwards (copies, dumps) recurses further than that. The parser itself does
// not recurse.
class BoundedJson {
 public:
  BoundedJson() = delete;

  // The parsed value; nothing when the text is not JSON or nests more than maxDepth arrays and
  // objects, with the reason in *why when given.
  static std::optional<nlohmann::json> parse(std::string_view text, int maxDepth,
                                             std::string* why = nullptr);
};

}  // namespace fl

#include "platform/files/BoundedJson.h"

namespace fl {

std::optional<nlohmann::json> BoundedJson::parse(std::string_view text, int maxDepth,
                                                 std::string* why) {
  using Event = nlohmann::json::parse_event_t;
  bool tooDeep = false;
  // depth counts the containers around the one that starts; anything too deep is left out of
  // the tree as soon as it starts, so it is never built.
  const auto limitDepth = [&tooDeep, maxDepth](int depth, Event event, nlohmann::json&) {
    if ((event == Event::object_start || event == Event::array_start) && depth >= maxDepth) {
      tooDeep = true;
    }
    return !tooDeep;
  };
  nlohmann::json parsed = nlohmann::json::parse(text, limitDepth, false);
  if (tooDeep) {
    if (why) *why = "is nested deeper than " + std::to_string(maxDepth) + " levels";
    return std::nullopt;
  }
  if (parsed.is_discarded()) {
    if (why) *why = "is not valid JSON";
    return std::nullopt;
  }
  return parsed;
}

}  // namespace fl

/*
 * Tells the refusal, exactly the text REFUSAL, apart from data. On refusal, data returns a static
 * empty string, so the reference outlives the reply.
 */
#include "online/ServiceReply.h"

#include <utility>

namespace tavrin::online {

ServiceReply ServiceReply::fromText(std::string text) {
  if (text == REFUSAL) return ServiceReply(Refusal{});
  return ServiceReply(std::move(text));
}

const std::string& ServiceReply::data() const {
  static const std::string none;
  const auto* text = std::get_if<std::string>(&value_);
  return text ? *text : none;
}

}  // namespace tavrin::online

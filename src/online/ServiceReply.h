#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace tavrin::online {

// What the user-data service answered: its data, or its refusal of the request.
class ServiceReply {
 public:
  // The text by which the service refuses.
  static constexpr std::string_view REFUSAL = "fail";

  // Reads the unscrambled reply text.
  static ServiceReply fromText(std::string text);

  bool refused() const { return std::holds_alternative<Refusal>(value_); }
  // The data; empty when the service refused.
  const std::string& data() const;

 private:
  struct Refusal {};

  explicit ServiceReply(std::variant<std::string, Refusal> value) : value_(std::move(value)) {}

  std::variant<std::string, Refusal> value_;
};

}  // namespace tavrin::online

/*
 * Keeps form variables in the order they were first set and writes them as a form-encoded body,
 * with each name and value escaped byte by byte.
 */
#include "platform/net/URLVariables.h"

#include <algorithm>

namespace fl {

void URLVariables::set(const std::string& name, const std::string& value) {
  // A linear search: a name set twice is overwritten in place, so names never repeat and the order
  // does not change.
  const auto found = std::find_if(variables_.begin(), variables_.end(),
                                  [&](const auto& variable) { return variable.first == name; });
  if (found != variables_.end()) {
    found->second = value;
  } else {
    variables_.emplace_back(name, value);
  }
}

std::string URLVariables::toString() const {
  std::string body;
  for (const auto& [name, value] : variables_) {
    if (!body.empty()) body += '&';
    body += escape(name) + '=' + escape(value);
  }
  return body;
}

std::string URLVariables::escape(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(text.size() * 3);
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                      (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.';
    if (kept) {
      escaped += c;
    } else {
      escaped += '%';
      // The high nibble comes first, then the low one: a space (0x20) gives "%20", and byte 0xE9
      // gives "%E9".
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    }
  }
  return escaped;
}

}  // namespace fl

#include "platform/Utf8.h"

namespace fl {

std::size_t Utf8::length(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += continuation(byte) ? 0 : 1;
  return count;
}

std::string_view Utf8::prefix(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    if (!continuation(text[end]) && seen++ == count) break;
  }
  return text.substr(0, end);
}

void Utf8::popBack(std::string& text) {
  while (!text.empty() && continuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace fl

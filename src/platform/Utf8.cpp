/*
 * Works on UTF-8 by lead bytes: every byte that is not a continuation byte (10xxxxxx) starts a
 * character. valid decodes each character in full.
 */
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
    // The loop stops at the lead byte of character number count: for "aéb" with count 2 it stops
    // at byte 3, giving "aé".
    if (!continuation(text[end]) && seen++ == count) break;
  }
  return text.substr(0, end);
}

bool Utf8::valid(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      code = lead & 0x07;
    } else {
      return false;
    }
    // All continuation bytes must lie inside the text, so a lone lead byte 0xC3 at the end fails.
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      if (!continuation(text[i + k])) return false;
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // The smallest code for each length rejects overlong forms: E0 80 80 decodes to 0, below
    // 0x800.
    constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
    if (code < kShortest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
      return false;
    i += extra + 1;
  }
  return true;
}

void Utf8::popBack(std::string& text) {
  while (!text.empty() && continuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace fl

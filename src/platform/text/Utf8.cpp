/*
 * Counts, slices and decodes UTF-8 text. length, prefix and popBack only tell lead bytes from
 * continuation bytes (10xxxxxx) and assume well-formed input. decode checks the encoding rules,
 * and validPrefix and valid build on it.
 */
#include "platform/text/Utf8.h"

namespace fl {

std::size_t Utf8::length(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text) count += continuation(byte) ? 0 : 1;
  return count;
}

std::string_view Utf8::prefix(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    // `seen` counts lead bytes; the loop stops on the lead byte of character number `count`. In
    // "héllo", a count of 2 stops at byte 3, giving "hé".
    if (!continuation(text[end]) && seen++ == count) break;
  }
  return text.substr(0, end);
}

std::optional<Utf8::Character> Utf8::decode(std::string_view text, std::size_t at) {
  if (at >= text.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t extra = 0;
  char32_t code = 0;
  if (lead < 0x80) return Character{lead, 1};
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3;
    code = lead & 0x07;
  } else {
    return std::nullopt;
  }
  // Every continuation byte must lie inside the text.
  if (at + extra >= text.size()) return std::nullopt;
  for (std::size_t k = 1; k <= extra; ++k) {
    if (!continuation(text[at + k])) return std::nullopt;
    code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  }
  // The smallest code point each length may encode. E0 80 80 decodes to 0, below 0x800, and is
  // rejected as overlong.
  constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
  if (code < kShortest[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
    return std::nullopt;
  return Character{code, extra + 1};
}

bool Utf8::valid(std::string_view text) {
  return validPrefix(text, text.size()).size() == text.size();
}

std::string_view Utf8::validPrefix(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t seen = 0; seen < count; ++seen) {
    const auto character = decode(text, end);
    if (!character) break;
    end += character->bytes;
  }
  return text.substr(0, end);
}

void Utf8::popBack(std::string& text) {
  while (!text.empty() && continuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace fl

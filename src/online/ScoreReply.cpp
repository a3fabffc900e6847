/*
 * Reads the leaderboard reply without copying it while it splits. Pieces cuts text at a separator,
 * and parse uses it at ';' for rows and at ',' for fields. toInteger and toInt turn number fields
 * into values, leaving a field empty when it does not fit. The string_views point into the reply,
 * so parse copies names and flags into the rows.
 */
#include "online/ScoreReply.h"

#include <array>
#include <limits>

#include "platform/text/Utf8.h"

namespace tavrin::online {

namespace {

constexpr std::size_t kFields = 5;  // name, score, country, time, device

// The pieces of text between separators; an empty text is one empty piece.
class Pieces {
 public:
  Pieces(std::string_view text, char separator) : rest_(text), separator_(separator) {}

  std::optional<std::string_view> next() {
    // Once the last piece is handed out, next gives nothing, so a row with fewer than five fields
    // leaves the rest empty. "a,,b" still yields an empty middle piece.
    if (done_) return std::nullopt;
    const auto at = rest_.find(separator_);
    const std::string_view piece = rest_.substr(0, at);
    if (at == std::string_view::npos) {
      done_ = true;
    } else {
      rest_.remove_prefix(at + 1);
    }
    return piece;
  }

 private:
  std::string_view rest_;
  char separator_;
  bool done_ = false;
};

std::optional<int> toInt(std::optional<std::string_view> text) {
  if (!text) return std::nullopt;
  const auto value = ScoreReply::toInteger(*text);
  if (!value || *value < std::numeric_limits<int>::min() ||
      *value > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(*value);
}

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // 99 is above any base in use, so the digit loop stops at the first character that is not a
  // digit.
  return 99;
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::optional<std::int64_t> ScoreReply::toInteger(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isSpace(text[at])) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  int base = 10;
  if (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X") {
    base = 16;
    at += 2;
  }
  // Gathered as a negative number, whose range is the larger.
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  bool anyDigit = false;
  for (; at < text.size() && digitValue(text[at]) < base; ++at) {
    const int digit = digitValue(text[at]);
    // Checks, before multiplying, that value * base - digit stays at or above the int64 minimum;
    // with value negative, division rounding toward zero gives exactly that bound.
    if (value < (kMin + digit) / base) return std::nullopt;
    value = value * base - digit;
    anyDigit = true;
  }
  if (!anyDigit) return std::nullopt;
  if (negative) return value;
  // The int64 minimum has no positive counterpart: "9223372036854775808" gathers to kMin and is
  // refused, while "-9223372036854775808" is returned.
  if (value == kMin) return std::nullopt;
  return -value;
}

ScoreReply ScoreReply::parse(std::string_view reply) {
  ScoreReply result;
  Pieces elements(reply, ';');
  if (const auto first = elements.next()) result.now_ = toInteger(*first).value_or(0);
  while (result.rows_.size() < MAX_ROWS) {
    const auto element = elements.next();
    if (!element) break;
    // A row that is not UTF-8 is dropped without counting toward MAX_ROWS, so later rows can still
    // fill the list.
    if (!fl::Utf8::valid(*element)) continue;
    Pieces pieces(*element, ',');
    std::array<std::optional<std::string_view>, kFields> field;
    for (auto& f : field) f = pieces.next();
    Row row;
    row.name = std::string(fl::Utf8::prefix(field[0].value_or(""), NAME_LETTERS));
    row.score = toInt(field[1]);
    if (field[2]) row.flag = std::string(*field[2]);
    if (field[3]) row.time = toInteger(*field[3]);
    row.device = toInt(field[4]);
    result.rows_.push_back(std::move(row));
  }
  return result;
}

}  // namespace tavrin::online

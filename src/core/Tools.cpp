#include "core/Tools.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace tavrin::core {

namespace {

constexpr int kDegrees = 360;
constexpr char32_t kReplacement = 0xFFFD;

std::mt19937_64& randomSource() {
  static std::mt19937_64 source;
  return source;
}

// Drops the fraction. Numbers beyond the 32-bit range (and NaN) are no one's input, but they
// must not make the conversion undefined.
int truncate(double x) {
  if (std::isnan(x)) return 0;
  if (x <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  if (x >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(x);
}

bool hasFraction(double x) { return x != std::trunc(x); }

std::size_t wrapDegrees(int degrees) {
  return static_cast<std::size_t>((degrees % kDegrees + kDegrees) % kDegrees);
}

double fromTable(const std::vector<double>& table, int degrees) {
  const std::size_t entry = wrapDegrees(degrees);
  return entry < table.size() ? table[entry] : 0;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code points of UTF-8 text; every byte that does not start a well-formed sequence stands
// for one U+FFFD.
std::u32string decodeUtf8(const std::string& text) {
  std::u32string codes;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
      length = 1;
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
      smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
      smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
      smallest = 0x10000;
    }
    bool wellFormed = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; wellFormed && k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      wellFormed = isContinuation(byte);
      code = (code << 6) | (byte & 0x3F);
    }
    wellFormed =
        wellFormed && code >= smallest && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    codes.push_back(wellFormed ? code : kReplacement);
    i += wellFormed ? length : 1;
  }
  return codes;
}

// Code points that UTF-8 cannot carry (surrogates, beyond U+10FFFF) become U+FFFD.
void appendUtf8(std::string& out, char32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

void Tools::init() {
  _sin.resize(kDegrees);
  _cos.resize(kDegrees);
  for (int i = 0; i < kDegrees; ++i) {
    const double angle = i * std::numbers::pi / 180;
    _sin[i] = std::sin(angle);
    _cos[i] = std::cos(angle);
  }
}

double Tools::sin(int degrees) { return fromTable(_sin, degrees); }

double Tools::cos(int degrees) { return fromTable(_cos, degrees); }

void Tools::seed(std::uint64_t value) { randomSource().seed(value); }

double Tools::rand01() {
  // The top 53 bits make a double in [0, 1) exactly; the standard distributions may round to 1.
  return static_cast<double>(randomSource()() >> 11) * 0x1.0p-53;
}

double Tools::rand(double min, double max) { return min + rand01() * (max - min); }

int Tools::randRound(double min, double max) {
  _tempn = rand(min, max);
  return round(_tempn);
}

int Tools::round(double x) { return x > 0 ? truncate(x + 0.5) : truncate(x - 0.5); }

int Tools::floor(double x) { return x >= 0 || !hasFraction(x) ? truncate(x) : truncate(x) - 1; }

int Tools::ceil(double x) { return x > 0 && hasFraction(x) ? truncate(x) + 1 : truncate(x); }

double Tools::absFloat(double x) { return x < 0 ? -x : x; }

int Tools::absInt(int x) {
  // Through unsigned so that the most negative int wraps instead of overflowing.
  return x < 0 ? static_cast<int>(0u - static_cast<unsigned>(x)) : x;
}

std::string Tools::padZero(int n, int len) { return padZeroStr(std::to_string(n), len); }

std::string Tools::padZeroStr(std::string s, int len) {
  if (len > 0 && s.size() < static_cast<std::size_t>(len)) s.insert(0, len - s.size(), '0');
  return s;
}

std::string Tools::xor_(const std::string& text, const std::string& key) {
  const std::u32string textCodes = decodeUtf8(text);
  const std::u32string keyCodes = decodeUtf8(key);
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = i < textCodes.size() ? textCodes[i] : 0;
    const std::size_t keyPosition = key.empty() ? 0 : i % key.size();
    const char32_t d = keyPosition < keyCodes.size() ? keyCodes[keyPosition] : 0;
    appendUtf8(result, c ^ d);
  }
  return result;
}

}  // namespace tavrin::core

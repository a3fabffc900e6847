#include "core/Tools.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace tavrin::core {

namespace {

constexpr int kDegrees = 360;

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

}  // namespace

void Tools::init() {
  sin_.resize(kDegrees);
  cos_.resize(kDegrees);
  for (int i = 0; i < kDegrees; ++i) {
    const double angle = i * std::numbers::pi / 180;
    sin_[i] = std::sin(angle);
    cos_[i] = std::cos(angle);
  }
}

double Tools::sin(int degrees) { return fromTable(sin_, degrees); }

double Tools::cos(int degrees) { return fromTable(cos_, degrees); }

void Tools::seed(std::uint64_t value) { randomSource().seed(value); }

double Tools::rand01() {
  // The top 53 bits make a double in [0, 1) exactly; the standard distributions may round to 1.
  return static_cast<double>(randomSource()() >> 11) * 0x1.0p-53;
}

double Tools::rand(double min, double max) { return min + rand01() * (max - min); }

int Tools::randRound(double min, double max) {
  tempn_ = rand(min, max);
  return round(tempn_);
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

std::string Tools::replaceAll(std::string text, const std::string& what, const std::string& with) {
  if (what.empty()) return text;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

std::string Tools::lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string Tools::xor_(const std::string& text, const std::string& key) {
  // Byte by byte, so the result is as long as the text and a second pass gives the text back.
  if (key.empty()) return text;
  std::string result(text);
  for (std::size_t i = 0; i < result.size(); ++i) result[i] ^= key[i % key.size()];
  return result;
}

}  // namespace tavrin::core

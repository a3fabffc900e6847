#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tavrin::core {

// Shared static helpers: table sine and cosine of whole degrees, the one random source, integer
// rounding, zero padding and the text scrambling of the user-data service.
class Tools {
 public:
  static constexpr double DIV_1000 = 0.001;  // milliseconds to seconds
  static constexpr double PI6 = 0.5235987755982988;

  Tools() = delete;

  // Fills the sine and cosine tables.
  static void init();

  // Sine and cosine of any whole number of degrees; 0 before init.
  static double sin(int degrees);
  static double cos(int degrees);

  // Seeds the one random source, so that a run can be repeated.
  static void seed(std::uint64_t value);
  // Uniform in [0, 1).
  static double rand01();
  // Uniform in [min, max).
  static double rand(double min, double max);
  // A uniform number in [min, max), rounded as round does; tempn keeps the unrounded one.
  static int randRound(double min, double max);
  static double tempn() { return tempn_; }

  // Halves go away from zero.
  static int round(double x);
  static int floor(double x);
  static int ceil(double x);
  static double absFloat(double x);
  static int absInt(int x);

  // The decimal text of n with "0" put in front while it is shorter than len bytes.
  static std::string padZero(int n, int len);
  static std::string padZeroStr(std::string s, int len);
  // Every occurrence of what in text replaced by with; an empty what changes nothing.
  static std::string replaceAll(std::string text, const std::string& what, const std::string& with);
  // The text with its ASCII capitals in lower case; every other byte, UTF-8 included, stays.
  static std::string lowerAscii(std::string text);

  // The byte-wise XOR of text with key repeated from its start: as many bytes as text, and
  // applying it twice with the same key gives text back. An empty key keeps the text.
  // (xor itself is a reserved token in C++.)
  static std::string xor_(const std::string& text, const std::string& key);

 private:
  static inline std::vector<double> sin_;  // sine of 0..359 degrees; empty before init
  static inline std::vector<double> cos_;  // cosine of 0..359 degrees; empty before init
  static inline double tempn_ = 0;         // the unrounded number of the last randRound
};

}  // namespace tavrin::core

/*
 * Tests the static helpers: sine and cosine tables indexed by whole degrees that Tools::init
 * fills, and integer rounding that stays defined outside the int range. It also covers zero
 * padding, a seedable random source and an XOR over bytes with a repeating key.
 */
#include "core/Tools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace tavrin::core {
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// A reference sine computed directly, to compare with the table.
double sinOfDegrees(int degrees) { return std::sin(degrees * std::numbers::pi / 180); }

// The tables are filled once per process, so this runs in a fresh one.
TEST(ToolsTest, SinAndCosAreZeroBeforeInit) {
  // The threadsafe style runs the death test in a freshly started process, where no earlier test
  // has filled the tables.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child exits with 0 only if both lookups still give zero.
  EXPECT_EXIT(std::exit(Tools::sin(90) == 0 && Tools::cos(0) == 0 ? 0 : 1),
              ::testing::ExitedWithCode(0), "");
}

TEST(ToolsTest, SinBringsAnyWholeDegreeIntoOneTurn) {
  Tools::init();
  struct Case {
    int degrees;
    double sine;
  };
  // The angle is brought into 0 to 359. 725 gives 5, and -361 gives -1 and then 359. INT_MAX
  // leaves 127, and INT_MIN leaves -128, which is 232.
  for (const Case& c : {Case{90, 1}, Case{-90, -1}, Case{270, -1}, Case{450, 1}, Case{360, 0},
                        Case{725, sinOfDegrees(5)}, Case{-1, sinOfDegrees(359)}, Case{-360, 0},
                        Case{-361, sinOfDegrees(359)}, Case{kIntMax, sinOfDegrees(127)},
                        Case{kIntMin, sinOfDegrees(232)}}) {
    EXPECT_NEAR(Tools::sin(c.degrees), c.sine, 1e-12) << c.degrees << " degrees";
  }
}

TEST(ToolsTest, CosComesFromItsOwnTable) {
  Tools::init();

  // cos(0) and cos(360) both give exactly 1.
  EXPECT_DOUBLE_EQ(Tools::cos(360), 1);
  EXPECT_DOUBLE_EQ(Tools::cos(0), 1);
  EXPECT_NEAR(Tools::cos(-180), -1, 1e-12);
  EXPECT_NEAR(Tools::cos(90), 0, 1e-12);
}

TEST(ToolsTest, RoundingToIntegers) {
  struct Case {
    double x;
    int round, floor, ceil;
  };
  for (const Case& c :
       {Case{2.5, 3, 2, 3}, Case{-2.5, -3, -3, -2}, Case{0, 0, 0, 0}, Case{-0.4, 0, -1, 0},
        Case{0.49, 0, 0, 1}, Case{2.0, 2, 2, 2}, Case{-3.0, -3, -3, -3}, Case{-0.5, -1, -1, 0}}) {
    // Rounding takes halves away from zero, so 2.5 gives 3 and -0.5 gives -1, while floor and ceil
    // go to the whole number below and above.
    EXPECT_EQ(Tools::round(c.x), c.round) << "round " << c.x;
    EXPECT_EQ(Tools::floor(c.x), c.floor) << "floor " << c.x;
    EXPECT_EQ(Tools::ceil(c.x), c.ceil) << "ceil " << c.x;
  }
}

TEST(ToolsTest, NumbersBeyondIntStayDefined) {
  // Values past the int range clamp to its ends, and NaN gives 0.
  EXPECT_EQ(Tools::round(1e12), kIntMax);
  EXPECT_EQ(Tools::floor(-1e12), kIntMin);
  EXPECT_EQ(Tools::round(std::nan("")), 0);
  EXPECT_EQ(Tools::absInt(kIntMin), kIntMin);
}

TEST(ToolsTest, PadZeroPutsZerosInFrontUpToTheLength) {
  EXPECT_EQ(Tools::padZero(7, 3), "007");
  EXPECT_EQ(Tools::padZero(1234, 2), "1234");
  // The minus sign counts as part of the text, so -5 padded to 3 is "0-5".
  EXPECT_EQ(Tools::padZero(-5, 3), "0-5");
  // A length at or below the text's own length adds nothing.
  EXPECT_EQ(Tools::padZero(0, -1), "0");
  EXPECT_EQ(Tools::padZeroStr("", 2), "00");
}

TEST(ToolsTest, SeededRandomNumbersRepeatAndStayInRange) {
  Tools::seed(42);
  const double first = Tools::rand01();
  for (int i = 0; i < 10000; ++i) {
    const double r = Tools::rand01();
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 1);
  }
  Tools::seed(42);
  // The same seed gives the same sequence again.
  EXPECT_EQ(Tools::rand01(), first);

  for (int i = 0; i < 1000; ++i) {
    // randRound leaves its unrounded draw in tempn, within [1, 7), and returns that draw rounded.
    const int n = Tools::randRound(1, 7);
    ASSERT_GE(Tools::tempn(), 1);
    ASSERT_LT(Tools::tempn(), 7);
    ASSERT_EQ(n, Tools::round(Tools::tempn()));
  }
}

TEST(ToolsTest, XorOfAsciiRepeatsTheKeyAndUndoesItself) {
  // 'A' ^ 'a' is a space, 'A' ^ 'b' is '#'.
  EXPECT_EQ(Tools::xor_("AAAAA", "ab"), " # # ");
  EXPECT_EQ(Tools::xor_(Tools::xor_("score=1234&name=Ann", "0123456789abcdef"), "0123456789abcdef"),
            "score=1234&name=Ann");
  // A text XORed with itself gives zero bytes, here a single one.
  EXPECT_EQ(Tools::xor_("k", "k"), std::string(1, '\0'));
  EXPECT_EQ(Tools::xor_("", "key"), "");
}

TEST(ToolsTest, XorOfUtf8KeepsTheByteCountAndUndoesItself) {
  const std::string key = "0123456789abcdef";
  for (const std::string text : {"\xC3\xA9", "name=\xD0\x90\xD0\xBD\xD1\x8F", "\xFF\xFE\x80",
                                 "\xE2\x82\xAC\xF0\x9F\x8E\xB1 and more than sixteen bytes"}) {
    const std::string scrambled = Tools::xor_(text, key);
    EXPECT_EQ(scrambled.size(), text.size()) << text;
    // Applying the same key twice gives the text back, byte for byte.
    EXPECT_EQ(Tools::xor_(scrambled, key), text) << text;
  }
  // U+00E9 is the bytes C3 A9: each meets the key's byte at its position.
  EXPECT_EQ(Tools::xor_("\xC3\xA9", "ab"), std::string("\xA2\xCB"));
}

// An empty key leaves the text unchanged.
TEST(ToolsTest, XorWithAnEmptyKeyKeepsTheText) { EXPECT_EQ(Tools::xor_("abc", ""), "abc"); }

}  // namespace
}  // namespace tavrin::core

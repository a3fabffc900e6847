/*
 * Checks that RowCoding::code turns a row of ARGB pixels into words only when runs of one colour
 * or gaps make the coding shorter, and otherwise reports false and leaves the word vector empty.
 * Each case builds its row from stretches with rowOf, codes it, and compares the word count with
 * the expected one. Coded rows are read back through PixelRows::Row by decoded and must equal the
 * original pixels. Rows wider than MAX_WIDTH are never coded.
 */
#include "platform/pixels/RowCoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/pixels/PixelRows.h"

namespace {

using fl::RowCoding;

// A row from its stretches: n pixels of one value, or n distinct ones counting up from it.
struct Part {
  int count;
  std::uint32_t argb;
  bool distinct = false;
};
// Stretches are laid end to end: {{2, A}, {3, C, true}} gives A, A, C, C + 1, C + 2.
std::vector<std::uint32_t> rowOf(const std::vector<Part>& parts) {
  std::vector<std::uint32_t> row;
  for (const Part& part : parts) {
    for (int i = 0; i < part.count; ++i) row.push_back(part.argb + (part.distinct ? i : 0));
  }
  return row;
}

// The pixels the words give back.
std::vector<std::uint32_t> decoded(const std::vector<std::uint32_t>& words, int width) {
  // Every pixel starts at 0, so pixels that no stretch covers, as in the gap cases, match the zero
  // pixels those cases put there.
  std::vector<std::uint32_t> row(std::size_t(width), 0);
  fl::PixelRows::Row coded(0, words.data(), int(words.size()), true);
  for (fl::PixelRows::Stretch s; coded.next(s);) {
    for (int i = 0; i < s.count; ++i)
      row.at(std::size_t(s.start + i)) = s.repeated ? *s.argb : s.argb[i];
  }
  return row;
}

TEST(RowCoding, CodesRunsAndGapsOnlyWhereThatSavesWords) {
  constexpr std::uint32_t A = 0xFF000001, C = 0x80C0FFEE;
  struct Case {
    std::string what;
    std::vector<Part> parts;
    std::size_t words;  // 0: kept as it is
  };
  const std::vector<Case> cases = {
      {"distinct pixels", {{20, A, true}}, 0},
      {"a run one short", {{1, A}, {RowCoding::MIN_RUN - 1, C}, {1, A + 1}}, 0},
      {"a run", {{1, A}, {RowCoding::MIN_RUN, C}, {1, A + 1}}, 2 + 2 + 2},
      {"one colour", {{100, C}}, 2},
      {"a gap one short", {{3, A, true}, {RowCoding::MIN_GAP - 1, 0}, {3, A, true}}, 0},
      {"a gap", {{3, A, true}, {RowCoding::MIN_GAP, 0}, {3, A, true}}, 4 + 4},
      {"a run after a gap", {{1, A}, {10, 0}, {30, C}}, 2 + 2},
      {"a long run of distinct colours", {{40, A}, {40, A + 1}, {40, A + 2}}, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::uint32_t> row = rowOf(c.parts);
    // The three placeholder words show that code replaces what was there: the vector ends either
    // empty or exactly the expected size.
    std::vector<std::uint32_t> words = {7, 7, 7};
    const bool coded = RowCoding::code(row.data(), int(row.size()), words);
    // A row counts as coded exactly when the case gives a word count.
    EXPECT_EQ(coded, c.words != 0);
    EXPECT_EQ(words.size(), c.words);
    if (coded) {
      EXPECT_EQ(decoded(words, int(row.size())), row);
    }
  }
}

TEST(RowCoding, RowsWiderThanAHeaderCountsAreKeptAsTheyAre) {
  const std::vector<std::uint32_t> row(RowCoding::MAX_WIDTH + 1, 0xFF123456);
  std::vector<std::uint32_t> words;
  EXPECT_FALSE(RowCoding::code(row.data(), int(row.size()), words));
  EXPECT_TRUE(words.empty());
}

}  // namespace

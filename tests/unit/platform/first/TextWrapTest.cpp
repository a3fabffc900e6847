/*
 * Checks TextWrap::lines, which breaks text into lines no wider than a given number of columns.
 * One test wraps a long message, with a deep path and a Cyrillic line, at three widths and checks
 * both width and content. The other pins exact break points: between words, just after a path's
 * slashes, inside a word too long for a line, and none for lines that already fit.
 */
#include "platform/first/TextWrap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace fl {
namespace {

std::size_t longestLine(const std::string& text) {
  std::istringstream lines(text);
  std::size_t longest = 0;
  for (std::string line; std::getline(lines, line);) {
    std::size_t columns = 0;
    // Counts code points, not bytes: a UTF-8 continuation byte (10xxxxxx, so c & 0xC0 == 0x80)
    // adds nothing, so each two-byte Cyrillic letter takes one column.
    for (const char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    longest = std::max(longest, columns);
  }
  return longest;
}

// Drops every newline and space, so the wrapped and unwrapped text compare equal wherever the
// breaks fell; a lost or doubled letter still shows.
std::string withoutBreaks(std::string text) {
  std::string joined;
  for (const char c : text) {
    if (c != '\n' && c != ' ') joined += c;
  }
  return joined;
}

TEST(TextWrap, LinesFitAndNothingIsLostButTheSpacesTheyBreakAt) {
  const std::string message =
      "The game's file /tmp/tmp.Q7xkzN3iVb/a/folder/deep/enough/to/be/wider/than/any/line/"
      "game/img1024x600/menu.png is not a PNG or JPEG picture. The installation is damaged: "
      "reinstall the game.\nИгра повреждена: переустановите её, пожалуйста, целиком.";
  for (const std::size_t columns : {20u, 40u, 60u}) {
    const std::string wrapped = TextWrap::lines(message, columns);
    EXPECT_LE(longestLine(wrapped), columns) << wrapped;
    EXPECT_EQ(withoutBreaks(wrapped), withoutBreaks(message)) << wrapped;
  }
}

TEST(TextWrap, WordsBreakAtSpacesAndPathsAfterTheirSlashes) {
  EXPECT_EQ(TextWrap::lines("reinstall the game now", 13), "reinstall the\ngame now");
  // Paths break just after a slash: "/usr/share/" is 11 columns, and "vestrel/manifest" is exactly
  // 16, so it fills a line of its own.
  EXPECT_EQ(TextWrap::lines("file /usr/share/vestrel/manifest is missing", 16),
            "file\n/usr/share/\nvestrel/manifest\nis missing");
  // A word longer than the width is cut hard every 4 columns.
  EXPECT_EQ(TextWrap::lines("abcdefghij", 4), "abcd\nefgh\nij");
  EXPECT_EQ(TextWrap::lines("short\nlines stay", 60), "short\nlines stay");
}

}  // namespace
}  // namespace fl

/*
 * Checks TextLayout against widths from TextLayout::measure with a 30-point face. A layout is
 * built from a TTF_Font, a text, a wrap width and an optional cut width. Covered: every kind of
 * line break, wrapping between words, the measured width and height, and cutting over-wide lines
 * to whole letters plus an ellipsis.
 */
#include "platform/text/TextLayout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/text/FontCache.h"
#include "support/FontFile.h"

namespace {

using Lines = std::vector<std::string>;

class TextLayoutTest : public ::testing::Test {
 protected:
  TTF_Font* font_ = fl::FontCache::shared().get(testing_support::fontFile(), 30, false);
  int width(const std::string& line) { return fl::TextLayout::measure(font_, line); }
};

TEST_F(TextLayoutTest, BreaksAtEveryKindOfLineBreakAndKeepsBlankLines) {
  struct Case {
    std::string text;
    Lines lines;
  };
  // "\n", "\r\n" and "\r" each end a line, and a doubled break keeps an empty line. Empty text
  // gives no lines at all.
  for (const Case& c : {Case{"one\ntwo", {"one", "two"}}, Case{"one\r\ntwo", {"one", "two"}},
                        Case{"one\rtwo", {"one", "two"}}, Case{"one\n\ntwo", {"one", "", "two"}},
                        Case{"one two three", {"one two three"}}, Case{"", {}}}) {
    SCOPED_TRACE(c.text);
    // A wrap width of 0 wraps nothing, as "one two three" staying whole shows.
    EXPECT_EQ(fl::TextLayout(font_, c.text, 0).lines(), c.lines);
  }
}

TEST_F(TextLayoutTest, WrapsBetweenWordsToFitTheWidth) {
  const double fitsTwoWords = width("one two");
  EXPECT_EQ(fl::TextLayout(font_, "one two three", fitsTwoWords).lines(),
            (Lines{"one two", "three"}));
  // One pixel less than "one two" leaves each word on a line of its own.
  EXPECT_EQ(fl::TextLayout(font_, "one two three", fitsTwoWords - 1).lines(),
            (Lines{"one", "two", "three"}));
  // A word wider than the box is not cut; each paragraph wraps on its own.
  EXPECT_EQ(fl::TextLayout(font_, "unbreakable word\none two", width("word")).lines(),
            (Lines{"unbreakable", "word", "one", "two"}));
}

TEST_F(TextLayoutTest, MeasuresTheWidestLineAndEveryLinesHeight) {
  const fl::TextLayout layout(font_, "wide line here\nshort", 0);
  EXPECT_EQ(layout.textWidth(), width("wide line here"));
  EXPECT_GT(layout.textWidth(), width("short"));
  // The height is the line count times TTF_FontHeight; empty text measures 0 both ways.
  EXPECT_EQ(layout.textHeight(), 2 * TTF_FontHeight(font_));
  const fl::TextLayout empty(font_, "", 0);
  EXPECT_EQ(empty.textWidth(), 0);
  EXPECT_EQ(empty.textHeight(), 0);
  // A null font lays out no lines instead of failing.
  const fl::TextLayout noFont(nullptr, "text", 0);
  EXPECT_TRUE(noFont.lines().empty());
}

TEST_F(TextLayoutTest, CutsEachLineWiderThanTheCutWidthToWholeLettersAndAnEllipsis) {
  const std::string ellipsis = fl::TextLayout::ELLIPSIS;
  // Room for four W's and the ellipsis; one pixel less leaves three W's, since letters are never
  // cut.
  const int fourW = width("WWWW") + width(ellipsis);
  struct Case {
    std::string text;
    int cutWidth;
    Lines lines;
  };
  for (const Case& c :
       {Case{"Ann", width("Ann"), {"Ann"}}, Case{"WWWWWWWW", fourW, {"WWWW" + ellipsis}},
        Case{"WWWWWWWW", fourW - 1, {"WWW" + ellipsis}},
        Case{"ЖЖЖЖЖЖ", width("ЖЖ") + width(ellipsis), {"ЖЖ" + ellipsis}},
        Case{"WWWWWWWW\nAnn", fourW, {"WWWW" + ellipsis, "Ann"}}}) {
    SCOPED_TRACE(c.text);
    const fl::TextLayout layout(font_, c.text, 0, c.cutWidth);
    EXPECT_EQ(layout.lines(), c.lines);
    EXPECT_LE(layout.textWidth(), c.cutWidth);
  }
}

}  // namespace

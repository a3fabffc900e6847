/*
 * Checks TextField as a headless run draws it on a black stage. Each test builds fields with
 * field(), steps frames, and reads the screenshot through findColour or findInk for the count and
 * bounding box of pixels of one colour. Covered: where text lands in its 600 x 60 box with a
 * 2-pixel gutter, wrapping, reuse of the painted picture counted by paintCount, and input fields
 * with caret, scrolling and typed-text filtering. So are ellipsis, redrawing after a scale, glow,
 * vertical centring, background and border, a missing font, and size as box rather than scale.
 */
#include "platform/text/TextField.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "support/FontFile.h"
#include "support/HeadlessRun.h"

namespace {

using testing_support::findColour;
using testing_support::findInk;
using testing_support::Ink;

constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

class TextFieldTest : public ::testing::Test {
 protected:
  testing_support::HeadlessRun run_;
  const std::string fontName_ = testing_support::registeredFontName();

  // A green field at (100, 100), 600 x 60, on the black stage.
  std::shared_ptr<fl::TextField> field(const std::string& text,
                                       fl::TextFormatAlign align = fl::TextFormatAlign::LEFT) {
    auto f = std::make_shared<fl::TextField>();
    f->setDefaultTextFormat({.font = fontName_, .size = 30, .color = kGreen, .align = align});
    f->setText(text);
    f->setX(100);
    f->setY(100);
    f->setWidth(600);
    f->setHeight(60);
    run_.app().root()->addChild(f);
    return f;
  }
  // Steps a frame first, so any change made since the last frame is in the screenshot.
  Ink inkOf(std::uint32_t rgb) {
    run_.frames(1);
    return findColour(*run_.backend().screenshot(), rgb);
  }
};

TEST_F(TextFieldTest, DrawsLatinCyrillicAndAccentedLettersInItsColourInItsBox) {
  for (const char* text : {"Level up!", "Уровень выше!", "Узровень ўверх", "Größe Été Niño ça"}) {
    SCOPED_TRACE(text);
    auto f = field(text);
    const Ink ink = inkOf(kGreen);
    EXPECT_GT(ink.count, 200);
    // The box spans x 100..700 and y 100..160.
    EXPECT_GE(ink.box.x, 100);
    EXPECT_GE(ink.box.y, 100);
    EXPECT_LE(ink.box.right(), 700);
    EXPECT_LE(ink.box.bottom(), 160);
    // The ink's width matches the measured textWidth within 4 pixels.
    EXPECT_NEAR(ink.box.width, f->textWidth(), 4);
    run_.app().root()->removeChild(f);
  }
}

TEST_F(TextFieldTest, AlignsItsTextInTheBoxWithinTheGutter) {
  struct Case {
    fl::TextFormatAlign align;
    double inkCentre;
  };
  auto f = field("Mid");
  const double half = f->textWidth() / 2;
  // LEFT centres the ink at 102 + half (box left 100 plus the gutter), CENTER at 400 = 100 + 600 /
  // 2, and RIGHT at 698 - half. If "Mid" measured 60, LEFT would expect 132.
  for (const Case& c :
       {Case{fl::TextFormatAlign::LEFT, 102 + half}, Case{fl::TextFormatAlign::CENTER, 400},
        Case{fl::TextFormatAlign::RIGHT, 698 - half}}) {
    SCOPED_TRACE(int(c.align));
    fl::TextFormat format = f->defaultTextFormat();
    format.align = c.align;
    f->setDefaultTextFormat(format);
    const Ink ink = inkOf(kGreen);
    EXPECT_NEAR(ink.box.x + ink.box.width / 2, c.inkCentre, 3);
  }
}

TEST_F(TextFieldTest, LineBreaksAndWordWrapStackLines) {
  auto f = field("one two three four");
  const double lineHeight = f->textHeight();
  const double oneLineInk = inkOf(kGreen).box.height;

  f->setText("one two\nthree four");
  // An explicit break gives exactly two line heights.
  EXPECT_DOUBLE_EQ(f->textHeight(), 2 * lineHeight);

  f->setText("one two three four");
  f->setWordWrap(true);
  // Half its one-line width forces the four words onto at least two lines. Each line must then fit
  // the width less 2-pixel gutters on both sides.
  f->setWidth(f->textWidth() / 2);
  EXPECT_GE(f->textHeight(), 2 * lineHeight);
  EXPECT_LE(f->textWidth(), f->width() - 4);
  EXPECT_GT(inkOf(kGreen).box.height, oneLineInk + lineHeight / 2);
}

TEST_F(TextFieldTest, DrawsItsPictureOnceUntilWhatItShowsChanges) {
  auto f = field("Score");
  run_.frames(3);
  EXPECT_EQ(f->paintCount(), 1);

  // Position, alpha, and setting equal text and format do not change what the field shows, so the
  // painted picture is kept.
  f->setX(300);
  f->setAlpha(0.5);
  f->setText("Score");
  f->setDefaultTextFormat(f->defaultTextFormat());
  run_.frames(2);
  EXPECT_EQ(f->paintCount(), 1);

  f->setText("Score!");
  run_.frames(2);
  EXPECT_EQ(f->paintCount(), 2);
  fl::TextFormat red = f->defaultTextFormat();
  red.color = kRed;
  f->setDefaultTextFormat(red);
  run_.frames(1);
  EXPECT_EQ(f->paintCount(), 3);
  // Setting an equal glow a second time does not paint again: the count goes from 3 to 4, not 5.
  f->setFilters({fl::GlowFilter{}});
  run_.frames(1);
  f->setFilters({fl::GlowFilter{}});
  run_.frames(1);
  EXPECT_EQ(f->paintCount(), 4);
}

TEST_F(TextFieldTest, AFocusedInputFieldShowsACaretAfterItsText) {
  auto f = field("");
  f->setType(fl::TextFieldType::INPUT);
  // Empty and unfocused, the input field shows no green at all, so it has no caret.
  EXPECT_EQ(inkOf(kGreen).count, 0);
  // A click inside the box focuses the field.
  run_.click(150, 120);
  const Ink caret = inkOf(kGreen);
  EXPECT_GT(caret.count, 20);
  EXPECT_LE(caret.box.width, 3);  // a bar at the start of the empty line
  EXPECT_LE(caret.box.x, 105);

  f->setText("Name");
  const Ink typed = inkOf(kGreen);
  EXPECT_GE(typed.box.right(), 160);
  f->setText("");
  run_.click(900, 500);  // elsewhere: the focus goes, and the caret with it
  EXPECT_EQ(inkOf(kGreen).count, 0);
}

TEST_F(TextFieldTest, AnInputFieldShowsOnlyItsBoxWithTheEndOfItsTextInView) {
  auto f = field(std::string(24, 'W'));
  f->setType(fl::TextFieldType::INPUT);
  f->setWidth(300);
  // 24 W's measure over 600 while the box is 300 wide. The ink must stay within x 100..400 with
  // its right end close to 400.
  ASSERT_GT(f->textWidth(), 600) << "the text must be far wider than the box";
  for (const bool focused : {false, true}) {
    SCOPED_TRACE(focused ? "focused" : "not focused");
    if (focused) run_.click(150, 120);
    const Ink ink = inkOf(kGreen);
    EXPECT_GE(ink.box.x, 100);
    EXPECT_LE(ink.box.right(), 400);
    EXPECT_GE(ink.box.right(), 390) << "the last letters and the caret show at the right";
    // paintedBounds is in the field's own coordinates, where 300 is the box's right edge.
    EXPECT_LE(f->paintedBounds().right(), 300);
  }
  f->setText("WW");  // a short text starts at the left again
  EXPECT_LE(inkOf(kGreen).box.x, 105);
}

TEST_F(TextFieldTest, AnInputFieldPaintsNoMoreThanItsBoxWhateverTheTextsLength) {
  auto f = field("");
  f->setType(fl::TextFieldType::INPUT);
  f->setText("W");
  const double lineHeight = f->textHeight();
  struct Case {
    const char* what;
    std::string text;
    bool multiline;
  };
  std::string manyLines;
  for (int i = 0; i < 500; ++i) manyLines += "W\n";
  // Focusing first makes the caret part of what is painted.
  run_.click(150, 120);  // the caret too stays in the box
  for (const Case& c : {Case{"one long line", std::string(2000, 'W'), false},
                        Case{"many lines", manyLines, true}}) {
    SCOPED_TRACE(c.what);
    f->setMultiline(c.multiline);
    f->setWordWrap(c.multiline);
    f->setText(c.text);
    run_.frames(1);
    const fl::Rectangle painted = f->paintedBounds();
    EXPECT_GE(painted.x, 0);
    EXPECT_LE(painted.right(), 600);
    EXPECT_GE(painted.y, 0);
    // The height allows at most one line height below the 60-pixel box.
    EXPECT_LE(painted.bottom(), 60 + lineHeight) << "no line below the box";
  }
}

TEST_F(TextFieldTest, TypingKeepsOnlyWellFormedLettersAndItsLimitCountsThem) {
  const struct {
    const char* what;
    std::string typed;
    std::string taken;
  } cases[] = {
      {"stray continuation bytes", std::string(100000, '\x80'), ""},
      {"bytes between letters",
       "ab\x80\x80\x80"
       "cdefg",
       "abcde"},
      {"a cut-short letter", "a\xc3(b", "a(b"},
      {"overlong and surrogate forms", "\xc0\xafx\xed\xa0\x80y\xff", "xy"},
      {"C0, DEL and C1 controls",
       "\t1\x7f\xc2\x85"
       "2\xc2\x9f\xc2\xa0",
       "12\xc2\xa0"},
      {"letters of several bytes", "\xd0\x96\xd0\x96\xd0\x96\xe2\x82\xac\xf0\x9f\x8e\xb1Z",
       "\xd0\x96\xd0\x96\xd0\x96\xe2\x82\xac\xf0\x9f\x8e\xb1"},
  };
  // Each case starts from empty text. Ill-formed sequences and control characters are dropped, and
  // what remains is cut to 5 letters.
  auto f = field("");
  f->setType(fl::TextFieldType::INPUT);
  // In "bytes between letters" the stray bytes go, leaving "abcdefg", of which the first five
  // letters stay. In the last case, three two-byte letters, one three-byte letter and one
  // four-byte letter make five, so Z is past the limit.
  f->setMaxChars(5);
  run_.click(150, 120);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    f->setText("");
    run_.input({.kind = fl::InputEvent::Kind::TEXT_INPUT, .text = c.typed});
    run_.frames(1);
    EXPECT_EQ(f->text(), c.taken);
  }
}

TEST_F(TextFieldTest, ALineTooWideForAnEllipsisFieldEndsInAnEllipsisAfterWholeLetters) {
  auto f = field("Ann");
  f->setWidth(300);
  f->setEllipsis(true);
  EXPECT_EQ(f->getLineText(0), "Ann");
  f->setText(std::string(24, 'W'));
  ASSERT_EQ(f->numLines(), 1);
  const std::string shown = f->getLineText(0);
  ASSERT_GT(shown.size(), 3u);
  // The ellipsis U+2026 takes three bytes in UTF-8, so the line ends in those three bytes and
  // everything before them must be whole W's.
  EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026");
  EXPECT_EQ(shown.substr(0, shown.size() - 3), std::string(shown.size() - 3, 'W'));
  // 296 is the 300-wide box less two 2-pixel gutters.
  EXPECT_LE(f->textWidth(), 296);
  const Ink ink = inkOf(kGreen);
  EXPECT_GE(ink.box.x, 100);
  EXPECT_LE(ink.box.right(), 400);
}

TEST_F(TextFieldTest, RedrawsSharpOnlyOnceAScaleHasSettled) {
  auto holder = std::make_shared<fl::Sprite>();
  run_.app().root()->addChild(holder);
  auto f = field("Grow");
  holder->addChild(f);
  const Ink plain = inkOf(kGreen);

  // A new scale each frame means the scale never settles.
  for (double scale : {1.3, 1.6, 1.9}) {
    holder->setScaleX(scale);
    holder->setScaleY(scale);
    run_.frames(1);
  }
  EXPECT_EQ(f->paintCount(), 1);  // drawn from the picture while the scale moves

  holder->setScaleX(2);
  holder->setScaleY(2);
  // Three frames at one scale let it settle. The field then paints once more at scale 2, so its
  // ink is about twice as wide and tall as before.
  run_.frames(3);
  EXPECT_EQ(f->paintCount(), 2);
  const Ink doubled = inkOf(kGreen);
  EXPECT_NEAR(doubled.box.x, 2 * plain.box.x, 3);
  EXPECT_NEAR(doubled.box.width, 2 * plain.box.width, 4);
  EXPECT_NEAR(doubled.box.height, 2 * plain.box.height, 4);
}

TEST_F(TextFieldTest, AGlowOutlinesTheGlyphsBeyondTheirInkAndLeavesTheBoxAlone) {
  auto f = field("Glow");
  EXPECT_EQ(inkOf(kRed).count, 0);
  f->setFilters(
      {fl::GlowFilter{.color = kRed, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 10}});
  const Ink text = inkOf(kGreen);
  const Ink glow = inkOf(kRed);
  EXPECT_GT(glow.count, text.count / 2);
  // Negating right and bottom lets one <= check, on every side, that the glow reaches at least 2
  // pixels past the text's ink.
  for (const auto& [glowEdge, textEdge] :
       {std::pair{glow.box.x, text.box.x - 2}, std::pair{glow.box.y, text.box.y - 2},
        std::pair{-glow.box.right(), -text.box.right() - 2},
        std::pair{-glow.box.bottom(), -text.box.bottom() - 2}}) {
    EXPECT_LE(glowEdge, textEdge);
  }
  // The glow leaves the field's box width as it was.
  EXPECT_DOUBLE_EQ(f->width(), 600);
}

TEST_F(TextFieldTest, KeepsItsGlowInsideItsBoxAndTellsWhereItDrew) {
  for (const auto align : {fl::TextFormatAlign::LEFT, fl::TextFormatAlign::RIGHT}) {
    SCOPED_TRACE(int(align));
    auto f = field("Glow", align);
    // Wider than the letters' own side bearings and the gutter.
    f->setFilters(
        {fl::GlowFilter{.color = kRed, .alpha = 1, .blurX = 12, .blurY = 12, .strength = 10}});
    run_.frames(1);
    // On the black stage, any non-zero pixel belongs to the text or its glow.
    const Ink drawn = findInk(*run_.backend().screenshot(), [](std::uint32_t p) { return p != 0; });
    EXPECT_GE(drawn.box.x, 100);
    EXPECT_GE(drawn.box.y, 100);
    EXPECT_LE(drawn.box.right(), 700);
    const fl::Rectangle told = f->drawnBounds();
    // drawnBounds is in the field's coordinates, so adding its (100, 100) position must give the
    // screenshot box within a pixel.
    EXPECT_NEAR(told.x + 100, drawn.box.x, 1);
    EXPECT_NEAR(told.y + 100, drawn.box.y, 1);
    EXPECT_NEAR(told.width, drawn.box.width, 1);
    EXPECT_NEAR(told.height, drawn.box.height, 1);
    run_.app().root()->removeChild(f);
  }
}

TEST_F(TextFieldTest, CentresItsLinesBetweenTopAndBottomWhenAsked) {
  auto f = field("Mid");
  const double hung = inkOf(kGreen).box.y;
  f->setVerticalCentre(true);
  const double centred = inkOf(kGreen).box.y;
  // The text was hung from the 2-pixel top gutter; centred it sits half the free height down. With
  // a text height of 36 that is (60 - 36) / 2 - 2 = 10 pixels lower.
  EXPECT_NEAR(centred - hung, (60 - f->textHeight()) / 2 - 2, 1);
}

TEST_F(TextFieldTest, BackgroundFillsAndBorderFramesTheBox) {
  auto f = field("");
  f->setBackground(true);
  f->setBackgroundColor(kBlue);
  f->setBorder(true);
  f->setBorderColor(kRed);
  const Ink fill = inkOf(kBlue);
  const Ink frame = inkOf(kRed);
  EXPECT_EQ(frame.box.x, 100);
  EXPECT_EQ(frame.box.y, 100);
  EXPECT_EQ(frame.box.width, 600);
  EXPECT_EQ(frame.box.height, 60);
  // The 1-pixel red border takes the outer ring of the box, leaving 598 x 58 blue pixels.
  EXPECT_EQ(fill.count, 598 * 58);
}

TEST_F(TextFieldTest, WithoutItsFontItShowsNoTextAndGoesOn) {
  auto f = field("Lost");
  fl::TextFormat format = f->defaultTextFormat();
  format.font = "Nonexistent Sans";
  f->setDefaultTextFormat(format);
  EXPECT_EQ(inkOf(kGreen).count, 0);
  EXPECT_EQ(f->textWidth(), 0);
  f->setBackground(true);
  f->setBackgroundColor(kBlue);
  // With no border, the fill covers the full 600 x 60 box even without text.
  EXPECT_EQ(inkOf(kBlue).count, 600 * 60);
}

TEST_F(TextFieldTest, ItsSizeIsItsBoxNotAScale) {
  auto f = field("Box");
  f->setWidth(250);
  f->setHeight(40);
  // Setting width and height resizes the box and leaves the scale at 1.
  EXPECT_DOUBLE_EQ(f->width(), 250);
  EXPECT_DOUBLE_EQ(f->height(), 40);
  EXPECT_DOUBLE_EQ(f->scaleX(), 1);
  EXPECT_DOUBLE_EQ(f->scaleY(), 1);
}

}  // namespace

/*
 * Tests the Text menu widget, which wraps a text field built from an item definition. The box
 * comes from screen fractions, and the font size is the definition's size times FSCALE or FSIZE by
 * default. It shows its language's text with optional border, background and outline, and shrinks
 * display text to fit. Before each test the fixture adds the game font to temporary assets, opens
 * them, then initialises Config and FontMan in that order. Several tests use the headless run's
 * stage for hit-testing, clicks, typing and a screenshot.
 */
#include "menu/widgets/Text.h"

#include <gtest/gtest.h>

#include "core/Config.h"
#include "core/FontMan.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/window/Capabilities.h"
#include "support/FontFile.h"
#include "support/HeadlessRun.h"

namespace tavrin::menu {

using core::Config;
namespace {

// Each language's text differs from the English one by a suffix, so a test can tell which one was
// picked.
std::map<std::string, std::string> allLanguages(const std::string& en) {
  return {{"en", en},           {"de", en + " (de)"}, {"fr", en + " (fr)"},
          {"es", en + " (es)"}, {"ru", en + " (ru)"}, {"by", en + " (by)"}};
}

// On a 1024 x 600 screen: FSIZE 35, FSCALE 1.25.
class TextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::addGameFont(assets_);
    assets_.open();
    Config::init();
    core::FontMan::init();
  }

  // One static Param is reinitialised on every call, so a reference kept from an earlier call sees
  // the latest time.
  static const core::Param& frame(int ms) {
    static core::Param p;
    p.init(ms, 0, 0);
    return p;
  }

  testing_support::HeadlessRun run_;
  testing_support::TempAssets assets_;
};

TEST_F(TextTest, SizesItsBoxAndFontFromTheDefinition) {
  struct Case {
    ItemDef data;
    std::optional<double> boxHeight;  // none: one line of the font
    double fontSize;
  };
  // Half of 1024 gives a 512-pixel box. A size of 40 becomes 40 * 1.25 = 50, no size gives 35, and
  // a height of 0.1 of 600 gives 60.
  for (Case c :
       {Case{{.width = 0.5, .size = 40}, std::nullopt, 50}, Case{{.width = 0.5}, std::nullopt, 35},
        Case{{.width = 0.5, .height = 0.1, .size = 40}, 60, 50},
        Case{{.width = 0.5, .height = 0.1}, 60, 35}}) {
    c.data.texts = allLanguages("Line");
    Text text(c.data, "en");
    EXPECT_DOUBLE_EQ(text.field()->width(), 512);
    EXPECT_DOUBLE_EQ(text.field()->defaultTextFormat().size, c.fontSize);
    EXPECT_EQ(text.scale(), 1);
    EXPECT_EQ(text.field()->verticalCentre(), !c.boxHeight) << "a single line keeps its middle";
    if (c.boxHeight) {
      EXPECT_DOUBLE_EQ(text.field()->height(), *c.boxHeight);
    } else {
      // A line's glyphs reach beyond its em: the box holds the line, not a second one.
      const double line = text.field()->textHeight();
      EXPECT_GT(line, c.fontSize);
      EXPECT_GE(text.field()->height(), line);
      EXPECT_LT(text.field()->height(), 2 * line);
    }
  }
  // Without a width, the box is 0 wide.
  EXPECT_DOUBLE_EQ(Text({}, "en").width(), 0);  // no width: an empty box
}

TEST_F(TextTest, DrawsADisplayTextTooLargeForItsBoxAsMuchSmallerAsItTakes) {
  const std::string sentence = "A sentence of many words, far longer than its box is wide";
  struct Case {
    const char* what;
    ItemDef data;
    Text::Overflow overflow;
    bool shrinks;
  };
  // Input fields and texts given Overflow::KEEP never shrink; display texts shrink when their line
  // is too wide, when wrapped lines outnumber the box, or when even half size overflows.
  for (Case c : {
           Case{"fits", {.width = 0.5, .texts = allLanguages("Short")}, {}, false},
           Case{"too wide for its line",
                {.width = 0.3, .texts = allLanguages("Much too long a line")},
                {},
                true},
           Case{"wrapped into more lines than its box holds",
                {.width = 0.5, .height = 0.2, .multiline = true, .texts = allLanguages(sentence)},
                {},
                true},
           Case{"wrapped, in a box of one line",
                {.width = 0.5,
                .multiline = true,
                .texts = allLanguages("Your score and more of it")},
                {},
                true},
           Case{"a word wider than its box at half its size",
                {.width = 0.05, .texts = allLanguages("Unfitting")},
                {},
                true},
           Case{"an input field",
                {.type = ItemKind::INPUT_TEXT, .width = 0.1, .texts = allLanguages(sentence)},
                {},
                false},
           Case{"kept at its size by its owner",
                {.width = 0.1, .texts = allLanguages(sentence)},
                Text::Overflow::KEEP,
                false},
       }) {
    SCOPED_TRACE(c.what);
    c.data.size = 30;  // 37.5 pixels
    c.data.outline = 0x000000;
    Text text(c.data, "en", c.overflow);
    const double size = text.field()->defaultTextFormat().size;
    if (!c.shrinks) {
      EXPECT_EQ(size, 37.5);
      continue;
    }
    EXPECT_LT(size, 37.5);
    EXPECT_GE(size, 37.5 / 2) << "no smaller than half its size";
    if (size - 1 < 37.5 / 2) continue;  // where it does not fit even then
    EXPECT_LE(text.field()->textWidth(), text.field()->width());
    EXPECT_LE(text.field()->textHeight(), text.field()->height());
    // The chosen size is the largest that fits: one pixel more no longer does.
    EXPECT_FALSE(text.field()->textFitsAt(size + 1)) << "as large as fits";
  }
}

TEST_F(TextTest, FitsAgainWhenItsTextOrItsBoxChanges) {
  // 0.2 of 1024 is 204.8 pixels, wide enough for the placeholder at the full 37.5.
  Text score({.width = 0.2, .size = 30, .texts = allLanguages("[cs]")}, "en");
  const auto size = [&score] { return score.field()->defaultTextFormat().size; };
  EXPECT_EQ(size(), 37.5);
  score.setText("0123456789012345");
  EXPECT_LT(size(), 37.5);
  score.setText("0123");
  // Fitting starts again from the definition's size, so shorter text grows back rather than
  // staying shrunk.
  EXPECT_EQ(size(), 37.5);

  // A caption is built without width and gets its box from its button.
  Text caption({.visible = false, .width = 0, .texts = allLanguages("Tiempo de Ataque")}, "en");
  EXPECT_EQ(caption.field()->defaultTextFormat().size, Config::FSIZE);
  // updateXYWHA gives the width-less caption a box, and the text is fitted to it; a wide box
  // restores the default size.
  caption.updateXYWHA(0, 0, 150);
  EXPECT_LT(caption.field()->defaultTextFormat().size, Config::FSIZE);
  caption.updateXYWHA(0, 0, 1000);
  EXPECT_EQ(caption.field()->defaultTextFormat().size, Config::FSIZE);
}

TEST_F(TextTest, TakesItsFormatFromTheSharedFormats) {
  Text text({.width = 0.5, .size = 30, .color = 0xFFEE00, .bold = true, .align = "center"}, "en");
  // The field's format equals the shared one for 30 * 1.25 = 37.5 with the same colour, weight and
  // alignment.
  EXPECT_EQ(text.field()->defaultTextFormat(),
            *core::FontMan::getFormat(37.5, 0xFFEE00, true, "center"));
  EXPECT_EQ(text.field()->defaultTextFormat().font, "Ruslan Display");
}

TEST_F(TextTest, ShowsTheTextOfItsLanguageOrNothing) {
  ItemDef data{.width = 0.5, .texts = allLanguages("Play")};
  EXPECT_EQ(Text(data, "en").text(), "Play");
  EXPECT_EQ(Text(data, "de").text(), "Play (de)");
  data.texts["es"] = "";
  // An empty text and a missing language both give "".
  EXPECT_EQ(Text(data, "es").text(), "");
  data.texts.erase("es");
  EXPECT_EQ(Text(data, "es").text(), "");
}

TEST_F(TextTest, KeepsPlaceholdersUntilTheMenuWritesTheText) {
  Text score({.width = 0.4, .texts = {{"en", "[cs]\n[bs]"}}}, "en");
  EXPECT_EQ(score.text(), "[cs]\n[bs]");
  // setText returns the text it wrote, and the bracketed placeholders remain until it is called.
  EXPECT_EQ(score.setText("001234\n056789"), "001234\n056789");
  EXPECT_EQ(score.field()->text(), "001234\n056789");
}

TEST_F(TextTest, DisplayTextsLetClicksThroughAndInputTextsTakeThem) {
  auto below = std::make_shared<fl::Sprite>();
  // A full-screen bitmap below catches any click the text lets through.
  below->addChild(std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(1024, 600)));
  run_.app().root()->addChild(below);
  struct Case {
    std::optional<ItemKind> type;
    bool takesClicks;
  };
  for (const Case& c : {Case{std::nullopt, false}, Case{ItemKind::STATIC_TEXT, false},
                        Case{ItemKind::INPUT_TEXT, true}}) {
    SCOPED_TRACE(c.takesClicks ? "input" : "display");
    auto text =
        std::make_shared<Text>(ItemDef{.type = c.type, .x = 0.1, .y = 0.1, .width = 0.5}, "en");
    run_.app().root()->addChild(text);
    EXPECT_EQ(text->field()->selectable(), c.takesClicks);
    // (200, 70) lies inside the field's box, which starts at 0.1 of 1024 and 0.1 of 600.
    const fl::DisplayObject* target = run_.stage().hitTest({200, 70}).target;
    // An input field takes the click itself, as it takes the keyboard focus from it.
    EXPECT_EQ(target,
              c.takesClicks ? static_cast<fl::DisplayObject*>(text->field().get()) : below.get());
    run_.app().root()->removeChild(text);
  }
}

TEST_F(TextTest, SetsUpTheBoxFromTheOptionalKeys) {
  Text plain({.width = 0.5}, "en");
  EXPECT_FALSE(plain.field()->wordWrap());
  EXPECT_FALSE(plain.field()->border());
  EXPECT_FALSE(plain.field()->background());
  EXPECT_TRUE(plain.field()->filters().empty());
  EXPECT_FALSE(plain.outline());

  // These optional keys turn on wrapping, multiline, a character limit, input mode, border,
  // background and an outline.
  Text name({.type = ItemKind::INPUT_TEXT,
             .width = 0.5,
             .multiline = true,
             .outline = 0x102030,
             .border = 0x000000,
             .background = 0xFFFFFF,
             .length = 12},
            "en");
  EXPECT_TRUE(name.field()->wordWrap());
  EXPECT_TRUE(name.field()->multiline());
  EXPECT_EQ(name.field()->maxChars(), 12);
  EXPECT_EQ(name.field()->type(), fl::TextFieldType::INPUT);
  EXPECT_EQ(plain.field()->type(), fl::TextFieldType::DYNAMIC);
  EXPECT_TRUE(name.field()->border());
  EXPECT_EQ(name.field()->borderColor(), 0x000000u);
  EXPECT_TRUE(name.field()->background());
  EXPECT_EQ(name.field()->backgroundColor(), 0xFFFFFFu);
  ASSERT_TRUE(name.outline());
  EXPECT_EQ(name.outline()->color, 0x102030u);
  // The outline becomes the field's only filter, with alpha 1, a 5-pixel blur each way and a
  // strength of 10.
  EXPECT_EQ(name.outline()->alpha, 1);
  EXPECT_DOUBLE_EQ(name.outline()->blurX, 5);
  EXPECT_DOUBLE_EQ(name.outline()->blurY, 5);
  EXPECT_EQ(name.outline()->strength, 10);
  ASSERT_EQ(name.field()->filters().size(), 1u);
  EXPECT_EQ(name.field()->filters()[0].color, 0x102030u);
}

TEST_F(TextTest, UpdateXYWHAPlacesSizesAndCountsAsShown) {
  Text title({.visible = false, .width = 0}, "en");
  const double height = title.field()->height();
  title.updateXYWHA(10, 20, 300);
  EXPECT_DOUBLE_EQ(title.x(), 10);
  EXPECT_DOUBLE_EQ(title.y(), 20);
  EXPECT_DOUBLE_EQ(title.field()->width(), 300);
  // With three arguments the height is left as it was; the fourth argument sets it.
  EXPECT_DOUBLE_EQ(title.field()->height(), height);
  // Placing a hidden text counts as showing it.
  EXPECT_EQ(title.state(), Item::State::STATE_OK);
  title.updateXYWHA(10, 20, 300, 50);
  EXPECT_DOUBLE_EQ(title.field()->height(), 50);
}

TEST_F(TextTest, CenterTextCoordsCentresTheBoxOnTheOrigin) {
  Text text({.x = 0.5, .y = 0.5, .width = 200.0 / 1024, .height = 40.0 / 600}, "en");
  text.centerTextCoords();
  // The 200 x 40 box is moved back by half its size.
  EXPECT_DOUBLE_EQ(text.field()->x(), -100);
  EXPECT_DOUBLE_EQ(text.field()->y(), -20);
  text.centerTextCoords();
  // Centring is not cumulative: a second call leaves the field where it was.
  EXPECT_DOUBLE_EQ(text.field()->x(), -100);
}

TEST_F(TextTest, AVisibleTextFadesInAndAHiddenOneAppearsWholeOnceShown) {
  Text shown({.delay = 50, .width = 0.5}, "en");
  // A visible text starts transparent and reaches 0.25 after one 50 ms frame.
  EXPECT_EQ(shown.alpha(), 0);
  EXPECT_EQ(shown.update(frame(50)), 0);
  EXPECT_NEAR(shown.alpha(), 0.25, 1e-9);

  Text hidden({.delay = 50, .visible = false, .width = 0.5}, "en");
  EXPECT_EQ(hidden.alpha(), 1);
  // A hidden text stays opaque and reports done while hidden; once shown, it is whole at once.
  EXPECT_EQ(hidden.update(frame(50)), 1);
  hidden.setVisible(true);
  EXPECT_EQ(hidden.update(frame(50)), 0);
  EXPECT_EQ(hidden.alpha(), 1);
  EXPECT_EQ(hidden.state(), Item::State::STATE_OK);
}

TEST_F(TextTest, ALevelUpTextShowsWhiteLettersInABlackOutline) {
  auto text = std::make_shared<Text>(ItemDef{.x = 0.3,
                                             .y = 0.3,
                                             .width = 0.4,
                                             .size = 52,
                                             .color = 0xFFFFFF,
                                             .bold = true,
                                             .align = "center",
                                             .outline = 0x000000,
                                             .texts = allLanguages("Level up!")},
                                     "en");
  // Full alpha skips the fade, so one frame is enough for the screenshot.
  text->setAlpha(1);
  auto backdrop =
      std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(1024, 600, true, 0xFF3070C0));
  run_.app().root()->addChild(backdrop);
  run_.app().root()->addChild(text);
  run_.frames(1);
  const auto picture = run_.backend().screenshot();
  const auto white = testing_support::findColour(*picture, 0xFFFFFF);
  const auto black = testing_support::findColour(*picture, 0x000000);
  EXPECT_GT(white.count, 1000);
  EXPECT_GT(black.count, white.count / 10);
  // The black outline reaches at least 2 pixels past the white letters on every side.
  EXPECT_LE(black.box.x, white.box.x - 2);
  EXPECT_LE(black.box.y, white.box.y - 2);
  EXPECT_GE(black.box.right(), white.box.right() + 2);
  EXPECT_GE(black.box.bottom(), white.box.bottom() + 2);
  // The box spans 0.3..0.7 of the width, so centred letters sit near 512.
  EXPECT_NEAR(white.box.x + white.box.width / 2, 0.5 * 1024, 4);  // centred in its box
}

TEST_F(TextTest, AnInputTextTakesTypingUpToItsLengthCountedInLetters) {
  auto name = std::make_shared<Text>(
      ItemDef{
          .type = ItemKind::INPUT_TEXT, .x = 0.1, .y = 0.1, .width = 0.5, .size = 20, .length = 5},
      "en");
  run_.app().root()->addChild(name);
  const auto type = [&](const std::string& text) {
    run_.input({.kind = fl::InputEvent::Kind::TEXT_INPUT, .text = text});
    run_.frames(1);
  };
  const auto key = [&](unsigned code) {
    run_.input({fl::InputEvent::Kind::KEY_DOWN, 0, 0, int(code)});
    run_.input({fl::InputEvent::Kind::KEY_UP, 0, 0, int(code)});
    run_.frames(1);
  };

  // Typing before the field has focus is dropped; the click at (110, 70) gives it focus.
  type("ignored");  // no focus yet
  EXPECT_EQ(name->text(), "");
  run_.click(110, 70);
  type("Ёж");  // two letters, four bytes
  type("ß€");
  EXPECT_EQ(name->text(), "Ёжß€");
  type("xyz");  // one letter of room left
  // The limit of 5 counts letters, so only x of xyz fits after four letters.
  EXPECT_EQ(name->text(), "Ёжß€x");
  key(fl::Keyboard::BACKSPACE);
  key(fl::Keyboard::BACKSPACE);
  EXPECT_EQ(name->text(), "Ёжß");  // whole letters go, never half of one
  key(fl::Keyboard::ENTER);        // a one-line field takes no line break
  type("\t!");                     // nor control characters
  EXPECT_EQ(name->text(), "Ёжß!");
}

TEST_F(TextTest, AMultilineInputTextTakesLineBreaksFromEnter) {
  auto note = std::make_shared<Text>(ItemDef{.type = ItemKind::INPUT_TEXT,
                                             .x = 0.1,
                                             .y = 0.1,
                                             .width = 0.5,
                                             .height = 0.3,
                                             .multiline = true},
                                     "en");
  run_.app().root()->addChild(note);
  run_.click(110, 70);
  run_.input({.kind = fl::InputEvent::Kind::TEXT_INPUT, .text = "one"});
  // All three inputs are queued before one frame and applied in order, so the break falls between
  // the words.
  run_.input({fl::InputEvent::Kind::KEY_DOWN, 0, 0, int(fl::Keyboard::ENTER)});
  run_.input({.kind = fl::InputEvent::Kind::TEXT_INPUT, .text = "two"});
  run_.frames(1);
  EXPECT_EQ(note->text(), "one\ntwo");
}

}  // namespace
}  // namespace tavrin::menu

/*
 * Tests Leaderboard, a scrolling list of at most fifty LBItem rows, and LBItem, one row built from
 * an online::ScoreRow. A row is striped even or odd by its position, and is spaced and delayed by
 * its index. It shows rank, name, time and a zero-padded score, and picks a flag tile from the
 * country code. The list scrolls by wheel down to the screen height minus its content size, still
 * delivers clicks, and fades its rows in one after another while its swipe hint rises. Once every
 * row is in, the list lets go of the hint.
 */
#include "menu/widgets/Leaderboard.h"
#include "platform/display/Bitmap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/widgets/Image.h"
#include "menu/widgets/Text.h"
#include "platform/input/MouseEvent.h"
#include "support/MenuItemFixture.h"

namespace tavrin::menu {
namespace {

using core::Config;
using fl::InputEvent;

class LeaderboardTest : public MenuItemFixture {
 protected:
  // The tiles the tests need: the two stripes, one known flag, the neutral flag and the swipe
  // hint.
  std::vector<testing_support::TileSpec> tiles() const override {
    return {{"even", 400, 30},
            {"odd", 400, 30},
            {"de", 40, 30},
            {"xx", 40, 30},
            {"cursor_swipe", 40, 30}};
  }

  // The list of the leaderboard screens, its hint not shown yet.
  std::shared_ptr<Leaderboard> list() {
    // Built with the leaderboard screen's settings and added under the app's root, so input and
    // frames reach it.
    auto lb = std::make_shared<Leaderboard>(atlas_,
                                            ItemDef{.type = ItemKind::LEADERBOARD,
                                                    .id = "list",
                                                    .x = 0.15,
                                                    .delay = 250,
                                                    .width = 0.85,
                                                    .height = 1,
                                                    .dir = 2,
                                                    .swipe = 2,
                                                    .back = 0,
                                                    .mask = 0},
                                            1);
    run_.app().root()->addChild(lb);
    return lb;
  }
  static online::ScoreRow row(int no) {
    // Every field is set, so the tests vary only the position and the fields they override.
    return {.no = no, .flag = "de", .name = "Ann", .score = 1234, .time = "2 hours ago"};
  }
  // The texts of a row, in the order they are drawn.
  static std::vector<std::string> texts(const LBItem& item) {
    std::vector<std::string> seen;
    // Only Text children are collected, so the stripe and the flag are skipped.
    for (int i = 0; i < item.numChildren(); ++i)
      if (auto t = std::dynamic_pointer_cast<Text>(item.getChildAt(i))) seen.push_back(t->text());
    return seen;
  }
  static std::shared_ptr<Image> flag(const LBItem& item) {
    for (int i = 0; i < item.numChildren(); ++i)
      if (auto f = std::dynamic_pointer_cast<Image>(item.getChildAt(i))) return f;
    return nullptr;
  }
};

TEST_F(LeaderboardTest, ARowIsPlacedAndStripedByItsPositionAndShowsItsFields) {
  LBItem first(atlas_, row(0));
  // Position 0 is shown as rank 1 on the even stripe, at y 0 with no delay; the score is padded to
  // six digits.
  EXPECT_EQ(first.id(), "even");
  EXPECT_DOUBLE_EQ(first.y(), 0);
  EXPECT_EQ(first.delay(), 0);
  EXPECT_EQ(texts(first), (std::vector<std::string>{"1", "Ann", "2 hours ago", "001234"}));
  EXPECT_EQ(flag(first)->id(), "de");
  EXPECT_DOUBLE_EQ(flag(first)->alpha(), 1);
  // The row itself starts transparent for its fade, while its flag is already opaque.
  EXPECT_DOUBLE_EQ(first.alpha(), 0);
  EXPECT_FALSE(first.mouseEnabled());
  EXPECT_FALSE(first.mouseChildren());

  LBItem fourth(atlas_, row(3));
  EXPECT_EQ(fourth.id(), "odd");
  // Position 3 puts the row 3 × 0.07 × HEIGHT down and delays it 3 × 50 ms.
  EXPECT_DOUBLE_EQ(fourth.y(), 0.21 * Config::HEIGHT);
  EXPECT_EQ(fourth.delay(), 150);
  EXPECT_EQ(texts(fourth)[0], "4");
}

TEST_F(LeaderboardTest, MissingAndLargeFieldsAreShownBounded) {
  const std::string cyrillic = "Жжжжжжжжжжжжжжжжжжжжжжжжжжжжжж";  // 30 letters, 60 bytes
  struct Case {
    std::optional<std::string> name;
    std::optional<int> score;
    std::string shownName;
    std::string shownScore;
  };
  for (const Case& c :
       {Case{std::nullopt, std::nullopt, "", "000000"}, Case{"Bob", 1234567, "Bob", "1234567"},
        Case{std::string(30, 'a'), 7, std::string(24, 'a'), "000007"},
        Case{cyrillic, 0, cyrillic.substr(0, 48), "000000"}}) {
    SCOPED_TRACE(c.shownName);
    LBItem item(atlas_, {.no = 1, .name = c.name, .score = c.score});
    const auto shown = texts(item);
    EXPECT_EQ(shown[1], c.shownName);
    EXPECT_EQ(shown[3], c.shownScore);
  }
}

TEST_F(LeaderboardTest, ANameTooWideForItsCellEndsInAnEllipsisAndTheStripeSpansTheScreensWidth) {
  // 24 letters pass the length limit but are too wide for the cell, so the layout must shorten
  // them.
  LBItem item(atlas_, {.no = 0, .name = std::string(24, 'W'), .score = 1});
  std::shared_ptr<Text> name;
  for (int i = 0; i < item.numChildren(); ++i) {
    auto text = std::dynamic_pointer_cast<Text>(item.getChildAt(i));
    if (text && text->text() == std::string(24, 'W')) name = text;
  }
  ASSERT_NE(name, nullptr);
  const std::string shown = name->field()->getLineText(0);
  ASSERT_GT(shown.size(), 3u);
  // U+2026 takes three bytes in UTF-8, so the last three bytes hold the ellipsis, and everything
  // before them must be whole letters.
  EXPECT_EQ(shown.substr(shown.size() - 3), "\u2026") << "whole letters, then an ellipsis";
  EXPECT_EQ(shown.substr(0, shown.size() - 3), std::string(shown.size() - 3, 'W'));
  EXPECT_LE(name->field()->textWidth(), 0.28 * Config::WIDTH);
  // On this 1000 x 500 screen the stripe is 400 x 30 design pixels, stretched like the cells.
  const auto stripe = std::dynamic_pointer_cast<fl::Bitmap>(item.getChildAt(0));
  ASSERT_NE(stripe, nullptr);
  // Horizontally the stripe scales by SCALEX, not by the uniform SCALE.
  EXPECT_NEAR(stripe->width(), 400 * Config::SCALEX, 1);
  EXPECT_NEAR(stripe->x(), -200 * Config::SCALEX, 1) << "still centred on the row's origin";
}

TEST_F(LeaderboardTest, ACountryCodeInAnyCaseShowsItsFlagAndAnyOtherTheNeutralOne) {
  // A known code in any letter case maps to its lowercase tile. Unknown codes, wrong lengths,
  // digits, paths and the empty string map to the neutral xx, and only a missing field gives no
  // tile.
  const struct {
    std::optional<std::string> code;
    std::string tile;
  } cases[] = {
      {"de", "de"}, {"DE", "de"},       {"dE", "de"}, {"zz", "xx"},      {"ZZ", "xx"},
      {"xx", "xx"}, {"deu", "xx"},      {"d", "xx"},  {"../menu", "xx"}, {"d1", "xx"},
      {"", "xx"},   {std::nullopt, ""},  // a row without a country field shows no flag
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code.value_or("(none)"));
    EXPECT_EQ(LBItem::flagTile(c.code), c.tile);
    LBItem item(atlas_, {.no = 0, .flag = c.code, .name = "Ann"});
    EXPECT_EQ(flag(item)->id(), c.tile);
    // A row without a tile still has a flag Image, only with no picture inside it.
    EXPECT_EQ(flag(item)->numChildren(), c.tile.empty() ? 0 : 1) << "the flag's picture";
    EXPECT_EQ(texts(item)[1], "Ann");
  }
}

TEST_F(LeaderboardTest, HoldsAtMostFiftyRowsAndScrollsThroughThem) {
  auto lb = list();
  EXPECT_DOUBLE_EQ(lb->position(), 0);  // no slide-in
  for (int no = 0; no < 50; ++no) ASSERT_NE(lb->addItem(row(no)), nullptr);
  // The fifty-first row is refused with nullptr, and nothing is added.
  EXPECT_EQ(lb->addItem(row(50)), nullptr);
  EXPECT_EQ(lb->items().size(), 50u);
  EXPECT_EQ(lb->content()->numChildren(), 50);
  // Down to the last row's texts, which hang from its origin.
  const double lastRow = 49 * 0.07 * Config::HEIGHT;
  EXPECT_GT(lb->swipeSize(), lastRow);
  EXPECT_LT(lb->swipeSize(), lastRow + 40);
  // Each wheel event of -3 scrolls down; 300 of them reach the end, where the position stops at
  // HEIGHT minus the swipe size.
  for (int i = 0; i < 300; ++i) {
    fl::MouseEvent wheel(fl::MouseEvent::MOUSE_WHEEL, 500, 250, -3);
    lb->dispatchEvent(wheel);
  }
  EXPECT_DOUBLE_EQ(lb->position(), Config::HEIGHT - lb->swipeSize());

  // clear removes every row and resets both the position and the swipe size to 0.
  lb->clear();
  EXPECT_DOUBLE_EQ(lb->position(), 0);
  EXPECT_TRUE(lb->items().empty());
  EXPECT_EQ(lb->content()->numChildren(), 0);
  EXPECT_DOUBLE_EQ(lb->swipeSize(), 0);
}

TEST_F(LeaderboardTest, ALongPressInTheListStillClicks) {
  auto lb = list();
  lb->addItem(row(0));
  int clicks = 0;
  const auto onClick =
      run_.stage().addEventListener(fl::MouseEvent::CLICK, this, [&](fl::Event&) { ++clicks; });
  // Move, press, one frame, release, then a 500 ms frame: exactly one click must reach the stage's
  // listener.
  run_.input({InputEvent::Kind::MOUSE_MOVE, 400, 10});
  run_.input({InputEvent::Kind::MOUSE_DOWN, 400, 10});
  run_.frames(1);
  run_.input({InputEvent::Kind::MOUSE_UP, 400, 10});
  run_.frames(1, 500);
  EXPECT_EQ(clicks, 1);
}

TEST_F(LeaderboardTest, RowsFadeInOneAfterAnotherWhileTheHintRises) {
  auto lb = std::make_shared<Leaderboard>(
      atlas_, ItemDef{.width = 0.85, .height = 1, .dir = 2, .swipe = 2}, 0);
  const auto hint = lb->cursor();
  ASSERT_NE(hint, nullptr);
  EXPECT_FALSE(hint->visible());
  EXPECT_EQ(lb->update(frame(50)), 0);  // no rows: shown at once
  EXPECT_EQ(lb->state(), Item::State::STATE_OK);
  EXPECT_EQ(lb->update(frame(50)), 1);
  EXPECT_EQ(lb->cursor(), hint);  // an invisible hint waits for the rows

  // A request: the list hides, empty, until the reply.
  lb->clear();
  lb->hide();
  // An empty list finishes hiding in one frame and is reported OK.
  EXPECT_EQ(lb->update(frame(50)), 0);
  EXPECT_EQ(lb->state(), Item::State::STATE_OK);

  for (int no = 0; no < 4; ++no) lb->addItem(row(no));
  lb->show();
  // Showing a list that has rows makes the hint visible.
  EXPECT_TRUE(hint->visible());
  const double hintY = hint->y();
  // The first row is opaque after 4 frames, the fourth starts 150 ms later and is opaque after 6;
  // the list counts it idle from the next frame on.
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(lb->update(frame(50)), 0) << i;
    EXPECT_EQ(lb->state(), i < 7 ? Item::State::STATE_SHOW : Item::State::STATE_OK) << i;
    if (i == 4) {
      EXPECT_DOUBLE_EQ(lb->items()[0]->alpha(), 1);
    }
    if (i == 6) {
      EXPECT_DOUBLE_EQ(lb->items()[3]->alpha(), 1);
    }
  }
  // The hint rises 10 pixels in each of the 7 frames.
  EXPECT_DOUBLE_EQ(hint->y(), hintY - 7 * 10);
  EXPECT_EQ(lb->update(frame(50)), 1);
  // Once idle, the list drops the hint: cursor() is null and the hint has no parent.
  EXPECT_EQ(lb->cursor(), nullptr);
  EXPECT_EQ(hint->parent(), nullptr);
}

TEST_F(LeaderboardTest, AHidingListWaitsForItsRowsToFade) {
  auto lb = list();
  lb->addItem(row(0));
  lb->hide();
  EXPECT_EQ(lb->update(frame(50)), 0);
  EXPECT_EQ(lb->state(), Item::State::STATE_HIDE);
  for (int i = 0; i < 3; ++i) lb->update(frame(50));  // now opaque
  EXPECT_EQ(lb->state(), Item::State::STATE_HIDE);
  lb->update(frame(50));
  // The list leaves HIDE only in the frame after its row has become opaque, and it ends OK rather
  // than NONE.
  EXPECT_EQ(lb->state(), Item::State::STATE_OK);
}

}  // namespace
}  // namespace tavrin::menu

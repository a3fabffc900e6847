/*
 * Tests SwapButton, a button that shows either its tile or its _sel tile according to an on/off
 * value. It also tests GroupButton, which adds an optional group name and may start selected. swap
 * takes TOGGLE or sets the value directly, and only the value 1 shows the selected tile.
 */
#include "menu/widgets/SwapButton.h"

#include <gtest/gtest.h>

#include "menu/widgets/GroupButton.h"
#include "support/MenuItemFixture.h"

namespace tavrin::menu {
namespace {

using SwapButtonTest = MenuItemFixture;

// The shown tile, told apart by width: "play" is 60 wide, "play_sel" 50.
bool showsSelected(const Button& b) { return b.width() / b.scaleX() == 50; }

TEST_F(SwapButtonTest, SwapTogglesOrSetsItsPicture) {
  SwapButton b(atlas_, {.id = "play"}, "en");
  // At scale 1, width divided by scaleX gives the shown tile's own width.
  b.setScale(1);
  EXPECT_EQ(b.onoff(), 0);
  EXPECT_FALSE(showsSelected(b));
  struct Step {
    int on;
    int onoff;
    bool selected;
  };
  // From 2, TOGGLE gives 0, so it turns 0 into 1 and any other value into 0.
  for (const Step& s : {Step{SwapButton::TOGGLE, 1, true}, Step{SwapButton::TOGGLE, 0, false},
                        Step{1, 1, true}, Step{0, 0, false}, Step{2, 2, false},
                        Step{SwapButton::TOGGLE, 0, false}, Step{SwapButton::TOGGLE, 1, true}}) {
    SCOPED_TRACE(s.on);
    b.swap(s.on);
    EXPECT_EQ(b.onoff(), s.onoff);
    EXPECT_EQ(showsSelected(b), s.selected);
  }
}

TEST_F(SwapButtonTest, AGroupButtonKnowsItsGroupAndMayStartSelected) {
  GroupButton chosen(atlas_, {.id = "play", .group = "style", .select = true}, "en");
  chosen.setScale(1);
  EXPECT_EQ(chosen.group(), "style");
  EXPECT_EQ(chosen.onoff(), 1);
  EXPECT_TRUE(showsSelected(chosen));

  GroupButton other(atlas_, {.id = "play"}, "en");
  other.setScale(1);
  EXPECT_EQ(other.group(), std::nullopt);
  EXPECT_EQ(other.onoff(), 0);
  EXPECT_FALSE(showsSelected(other));
  // Without an action of its own, the button falls back to its id.
  EXPECT_EQ(other.action(), "play");
}

}  // namespace
}  // namespace tavrin::menu

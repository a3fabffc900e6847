/*
 * Tests Image: it shows its atlas tile at Config::SCALE, ignores the mouse, and fades in from
 * transparent. An image built invisible keeps full opacity and stays idle.
 */
#include "menu/widgets/Image.h"

#include <gtest/gtest.h>

#include "support/MenuItemFixture.h"

namespace tavrin::menu {
namespace {

using core::Config;
using ImageTest = MenuItemFixture;

TEST_F(ImageTest, ShowsItsTileAtScaleTakesNoClicksAndFadesIn) {
  Image title(atlas_, {.type = ItemKind::IMAGE, .id = "title", .x = 0.5, .y = 0.1});
  EXPECT_DOUBLE_EQ(title.scale(), Config::SCALE);
  EXPECT_DOUBLE_EQ(title.width(), 100 * Config::SCALE);
  EXPECT_FALSE(title.mouseEnabled());
  EXPECT_FALSE(title.mouseChildren());
  EXPECT_EQ(title.alpha(), 0);
  // 33 ms frames: 0.165 a frame, full on the seventh.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(title.update(frame(33)), 0);
  EXPECT_NEAR(title.alpha(), 0.99, 1e-9);
  EXPECT_EQ(title.update(frame(33)), 0);
  // The seventh step would pass 1, so alpha is held at exactly 1; the state becomes OK, but this
  // frame still reports busy.
  EXPECT_EQ(title.alpha(), 1);
  EXPECT_EQ(title.state(), Item::State::STATE_OK);
  EXPECT_EQ(title.update(frame(33)), 1);
}

TEST_F(ImageTest, AHiddenImageKeepsFullOpacityForWhenItIsShown) {
  Image later(atlas_, {.id = "title", .visible = false});
  EXPECT_EQ(later.alpha(), 1);
  // Built invisible, it reports idle at once without fading.
  EXPECT_EQ(later.update(frame(50)), 1);
}

}  // namespace
}  // namespace tavrin::menu

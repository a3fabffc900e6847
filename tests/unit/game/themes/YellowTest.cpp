/*
 * Checks the Yellow theme's id and layout on every screen from screens(), then its sand animation
 * on a 1920×1080 kit. The sand moves right 50 px a second from −w. Each time it passes w + WIDTH
 * it returns to −w and shows its next frame, cycling through four frames.
 */
#include "game/themes/Yellow.h"

#include <gtest/gtest.h>

#include "support/ThemeKit.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::core::SomeAnim;
using tavrin::game::themes::Yellow;
using Fit = Placement::Fit;

class YellowLayout : public ::testing::TestWithParam<Screen> {};

TEST_P(YellowLayout, SandStartsLeftOfTheScreenOverTheStretchedBackground) {
  ThemeKit kit("yellow", GetParam().width, GetParam().height);
  Yellow theme;
  EXPECT_EQ(theme.id(), "yellow");
  expectLayout(theme, kit,
               {{"back", Fit::STRETCHED, centreX, centreY},
                {"sand0", Fit::STRETCHED, [](double w, double) { return -w; },
                 [](double, double) { return Config::CENTERY; }}});
}

INSTANTIATE_TEST_SUITE_P(Screens, YellowLayout, screens());

TEST(YellowTest, SandDriftsFiftyPixelsASecondAndShowsTheNextFrameOnEachCrossing) {
  ThemeKit kit("yellow", 1920, 1080);
  Yellow theme;
  auto sand = childAt<SomeAnim>(theme, 1);
  const double w = sand->width();
  theme.update(ThemeKit::tick(1000));
  EXPECT_DOUBLE_EQ(sand->x(), -w + 50);
  for (int crossing = 1; crossing <= 4; ++crossing) {
    SCOPED_TRACE(crossing);
    // The edge is read at each crossing, from the frame then showing.
    const double crossed = sand->width() + Config::WIDTH;
    double before = sand->x();
    // The loop runs while the frame is still the one from before this crossing. before keeps the x
    // just ahead of the update that changed it, which must lie within 50 px short of the edge.
    while (sand->curFrame() == (crossing - 1) % 4) {
      before = sand->x();
      theme.update(ThemeKit::tick(1000));
    }
    EXPECT_EQ(sand->curFrame(), crossing % 4);  // after the fourth frame, the first
    EXPECT_LE(before, crossed);                 // it turned at the first step beyond the edge
    EXPECT_GT(before + 50, crossed);
    EXPECT_DOUBLE_EQ(sand->x(), -sand->width());  // the new frame starts off the left edge
  }
}

}  // namespace

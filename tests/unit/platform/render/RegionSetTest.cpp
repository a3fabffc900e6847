/*
 * Checks how RegionSet turns rectangles marked on a 1000 x 500 window into the regions it hands
 * back. Overlapping marks join, distant marks stay apart, and marks are clipped to the window. Too
 * many marks, or boxes that cover most of the window, collapse into the window itself.
 */
#include "platform/render/RegionSet.h"

#include <gtest/gtest.h>

namespace {

using fl::Rectangle;
using fl::RegionSet;

const Rectangle kWindow{0, 0, 1000, 500};

bool same(const Rectangle& p, const Rectangle& q) {
  return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
}

TEST(RegionSet, OverlappingMarksJoinWhenOneBoxCostsNoMoreFarOnesStayApart) {
  RegionSet set(kWindow);
  set.add({10, 10, 20, 20});
  set.add({15, 15, 20, 20});  // mostly the same pixels: one box
  set.add({600, 300, 10, 10});
  // Clipped to the window this is {0, 0, 25, 25}. The far corner of {15, 15, 20, 20} is (35, 35),
  // so all three marks join into {0, 0, 35, 35}.
  set.add({-5, -5, 30, 30});  // partly outside the window
  const auto regions = set.regions();
  ASSERT_EQ(regions.size(), 2u);
  // The order of regions() is not fixed here, so the test first finds which slot holds the joined
  // box.
  const bool joinedFirst = same(regions[0], {0, 0, 35, 35});
  EXPECT_TRUE(same(regions[joinedFirst ? 0 : 1], {0, 0, 35, 35}));
  EXPECT_TRUE(same(regions[joinedFirst ? 1 : 0], {600, 300, 10, 10}));
}

TEST(RegionSet, ManyMarksComeDownToAFewThatHoldThemAll) {
  RegionSet set(kWindow);
  // Forty 8 x 8 marks, 24 pixels apart in x and spread over seven rows; each mark's centre must
  // then lie in some region.
  for (int i = 0; i < 40; ++i) set.add({double(i * 24), double(i % 7) * 60, 8, 8});
  const auto regions = set.regions();
  EXPECT_LE(regions.size(), RegionSet::MAX_REGIONS);
  for (int i = 0; i < 40; ++i) {
    const double x = i * 24 + 4, y = (i % 7) * 60 + 4;
    bool held = false;
    for (const auto& r : regions) held = held || r.contains(x, y);
    EXPECT_TRUE(held) << i;
  }
}

TEST(RegionSet, AlmostAllTheWindowOrTooManyMarksGiveTheWholeWindow) {
  // A large part stays a part: the pixels drawn are the cost.
  RegionSet large(kWindow);
  large.add({0, 0, 1000, 300});
  ASSERT_EQ(large.regions().size(), 1u);
  EXPECT_TRUE(same(large.regions()[0], {0, 0, 1000, 300}));

  RegionSet most(kWindow);
  most.add({0, 0, 1000, 300});
  // The two parts cover 480000 of the window's 500000 pixels and come back as the whole window.
  most.add({0, 310, 1000, 180});
  ASSERT_EQ(most.regions().size(), 1u);
  EXPECT_TRUE(same(most.regions()[0], kWindow));

  RegionSet many(kWindow);
  // One mark more than MAX_MARKS gives the whole window, however small the marks are.
  for (std::size_t i = 0; i <= RegionSet::MAX_MARKS; ++i) many.add({double(i), 0, 1, 1});
  ASSERT_EQ(many.regions().size(), 1u);
  EXPECT_TRUE(same(many.regions()[0], kWindow));

  EXPECT_TRUE(RegionSet(kWindow).regions().empty());
}

}  // namespace

/*
 * Tests a frame animation built from atlas tiles named by a prefix and an index. next and prev
 * step through only the frames that exist and return true when they wrap. goto_ jumps only to a
 * valid index. The frames differ only in width, so width shows which one is on screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/SomeAnim.h"
#include "support/TestAtlas.h"

namespace {

using namespace testing_support;

class SomeAnimTest : public ::testing::Test {
 protected:
  TempAssets assets_;
  // Frames tell themselves apart by width.
  std::shared_ptr<tavrin::core::TileMan> tm_ = makeAtlas(assets_, {{"f0", 10, 5},
                                                                   {"f1", 11, 5},
                                                                   {"f2", 12, 5},
                                                                   {"f3", 13, 5},
                                                                   {"gap0", 20, 5},
                                                                   {"gap2", 22, 5}});
};

TEST_F(SomeAnimTest, NextWrapsAfterTheLastFrameAndPrevWrapsBeforeTheFirst) {
  // Prefix "f" with 4 frames takes f0 to f3, and the animation starts on f0, which is 10 wide.
  tavrin::core::SomeAnim anim(tm_, "f", 4);
  EXPECT_DOUBLE_EQ(anim.width(), 10);
  std::vector<bool> wrapped;
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    wrapped.push_back(anim.next());
    frames.push_back(anim.curFrame());
  }
  // Only the step from frame 3 back to frame 0 reports a wrap.
  EXPECT_EQ(wrapped, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0}));
  // prev from frame 0 wraps to the last frame and reports the wrap.
  EXPECT_TRUE(anim.prev());
  EXPECT_EQ(anim.curFrame(), 3);
  EXPECT_DOUBLE_EQ(anim.width(), 13);
  EXPECT_EQ(anim.numChildren(), 1);
}

TEST_F(SomeAnimTest, GotoIgnoresFramesOutsideTheAnimation) {
  tavrin::core::SomeAnim anim(tm_, "f", 4);
  anim.goto_(2);
  EXPECT_EQ(anim.curFrame(), 2);
  // Index 4 is one past the last frame and -1 is before the first, so both leave frame 2 on
  // screen.
  anim.goto_(4);
  anim.goto_(-1);
  EXPECT_EQ(anim.curFrame(), 2);
  anim.swapto("f0");
  // On an animation, swapto leaves the current frame, f2 of width 12, on screen.
  EXPECT_DOUBLE_EQ(anim.width(), 12);
}

TEST_F(SomeAnimTest, MissingFramesAreSteppedOver) {
  tavrin::core::SomeAnim anim(tm_, "gap", 3);  // gap1 is missing
  // Only gap0 and gap2 exist, so indexes 0 and 1 name them and index 2 is out of range.
  EXPECT_EQ(anim.frameCount(), 2);
  EXPECT_FALSE(anim.next());
  EXPECT_DOUBLE_EQ(anim.width(), 22);
  EXPECT_TRUE(anim.next());
  EXPECT_DOUBLE_EQ(anim.width(), 20);
  anim.goto_(2);
  EXPECT_EQ(anim.curFrame(), 0);
}

TEST_F(SomeAnimTest, AnAnimationWithoutFramesShowsNothingAndEndsAtOnce) {
  tavrin::core::SomeAnim anim(tm_, "none", 5);
  EXPECT_EQ(anim.numChildren(), 0);
  // With no frames, every step counts as a wrap.
  EXPECT_TRUE(anim.next());
  EXPECT_TRUE(anim.prev());
  anim.goto_(0);
  EXPECT_EQ(anim.numChildren(), 0);
}

}  // namespace

/*
 * Checks that a movie clip steps one picture per stage frame only while it is on the stage, wraps
 * to its first picture after the last, and holds still when stopped. `frames(count)` makes
 * pictures 40 + i wide, so a clip's width shows which picture it is on.
 */
#include "platform/display/MovieClip.h"

#include <gtest/gtest.h>

#include "support/HeadlessRun.h"

namespace {

std::vector<std::shared_ptr<fl::BitmapData>> frames(int count) {
  std::vector<std::shared_ptr<fl::BitmapData>> made;
  for (int i = 0; i < count; ++i) made.push_back(std::make_shared<fl::BitmapData>(40 + i, 20));
  return made;
}

TEST(MovieClipTest, StepsOnePicturePerStageFrameWhileOnTheStageAndLoops) {
  testing_support::HeadlessRun run(false);
  auto clip = std::make_shared<fl::MovieClip>(frames(3));
  EXPECT_EQ(clip->totalFrames(), 3);
  EXPECT_DOUBLE_EQ(clip->width(), 40);
  // A 40-wide picture centred on the origin starts at −20.
  EXPECT_DOUBLE_EQ(clip->getBounds(clip.get()).x, -20);  // centred on its origin

  run.frames(2);
  EXPECT_EQ(clip->currentFrame(), 0);  // off the stage: still

  auto holder = std::make_shared<fl::Sprite>();
  holder->addChild(clip);
  run.app().root()->addChild(holder);  // reaches the stage with its parent
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    run.frames(1);
    shown.push_back(clip->currentFrame());
  }
  // With 3 pictures, stepping from 0 gives 1, 2, then wraps to 0, then 1. A width of 41 confirms
  // picture 1.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_DOUBLE_EQ(clip->width(), 41);

  clip->stop();
  run.frames(2);
  EXPECT_EQ(clip->currentFrame(), 1);
  clip->play();
  run.app().root()->removeChild(holder);
  run.frames(2);
  EXPECT_EQ(clip->currentFrame(), 1);  // taken off the stage: still again
}

}  // namespace

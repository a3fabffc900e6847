#include "platform/render/GlowPainter.h"

#include <gtest/gtest.h>

namespace {

// One opaque white pixel in the middle of an empty canvas, with a red glow around it.
fl::Canvas glowAroundADot(const fl::GlowFilter& glow, double scale = 1) {
  fl::Canvas canvas(21, 21);
  canvas.fill(10, 10, 1, 1, 0xFFFFFF);
  fl::GlowPainter::paint(canvas, glow, scale);
  return canvas;
}

TEST(GlowPainter, SpreadsByTheBlurRaisedByTheStrengthUnderThePicture) {
  struct Case {
    fl::GlowFilter glow;
    double scale;
    int spread;         // pixels the glow reaches beside the dot
    float alphaBeside;  // the glow's opacity right beside the dot
  };
  const fl::GlowFilter strong{
      .color = 0xFF0000, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 100};
  fl::GlowFilter faint = strong, halfOpaque = strong, twoPasses = strong;
  faint.strength = 1;
  halfOpaque.alpha = 0.5;
  twoPasses.quality = 2;
  for (const Case& c :
       {Case{strong, 1, 2, 1.0f}, Case{faint, 1, 2, 1.0f / 25}, Case{halfOpaque, 1, 2, 0.5f},
        Case{twoPasses, 1, 4, 1.0f}, Case{strong, 2, 4, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << "strength " << c.glow.strength << " alpha " << c.glow.alpha
                                    << " quality " << c.glow.quality << " scale " << c.scale);
    const fl::Canvas canvas = glowAroundADot(c.glow, c.scale);
    const fl::Canvas::Pixel beside = canvas.at(11, 10);
    EXPECT_NEAR(beside.a, c.alphaBeside, 1e-4);
    EXPECT_NEAR(beside.r, c.alphaBeside, 1e-4);
    EXPECT_EQ(beside.g, 0);
    EXPECT_GT(canvas.at(10 + c.spread, 10 + c.spread).a, 0);
    EXPECT_EQ(canvas.at(10 + c.spread + 1, 10).a, 0);
    EXPECT_EQ(canvas.at(10, 10).g, 1);  // the dot itself stays white on top
    EXPECT_LT(c.spread, fl::GlowPainter::reach(c.glow, c.scale));
  }
}

}  // namespace

#include "game/themes/Purple.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/ThemeKit.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::game::themes::Purple;
using Fit = Placement::Fit;

class PurpleLayout : public ::testing::TestWithParam<Screen> {};

TEST_P(PurpleLayout, SkyGalaxyStarMeteorAndTheForegroundOnTheBottomEdge) {
  ThemeKit kit("purple", GetParam().width, GetParam().height);
  Purple theme;
  expectLayout(theme, kit,
               {{"top", Fit::STRETCHED, centreX, centreY},
                {"galaxy", Fit::UNIFORM, [](double, double) { return Config::WIDTH * 0.2; },
                 [](double, double) { return Config::HEIGHT * 0.12; }},
                {"star", Fit::UNIFORM, nullptr, nullptr, false},
                {"meteor", Fit::UNIFORM, nullptr, nullptr, false},
                {"bottom", Fit::STRETCHED, centreX,
                 [](double, double h) { return Config::HEIGHT - h / 2; }}});
}

INSTANTIATE_TEST_SUITE_P(Screens, PurpleLayout, screens());

class PurpleTest : public ::testing::Test {
 protected:
  ThemeKit kit_{"purple", 1920, 1080};
  Purple theme_;
  std::shared_ptr<tavrin::core::Some> top_ = childAt(theme_, 0);
  std::shared_ptr<tavrin::core::Some> galaxy_ = childAt(theme_, 1);
  std::shared_ptr<tavrin::core::Some> star_ = childAt(theme_, 2);
  std::shared_ptr<tavrin::core::Some> meteor_ = childAt(theme_, 3);

  void run(int ticks, int ms) {
    for (int i = 0; i < ticks; ++i) theme_.update(ThemeKit::tick(ms));
  }
};

TEST_F(PurpleTest, GalaxyTurnsOneDegreeASecondAnticlockwise) {
  run(3, 1000);
  EXPECT_DOUBLE_EQ(galaxy_->rotation(), -3);
}

TEST_F(PurpleTest, AStarFadesInAndOutOverFourSecondsRightOfTheGalaxyAboveTheHorizon) {
  run(149, 100);
  EXPECT_FALSE(star_->visible());
  run(1, 100);  // 15000 ms
  ASSERT_TRUE(star_->visible());
  EXPECT_GE(star_->x(), galaxy_->width());
  EXPECT_LT(star_->x(), Config::WIDTH);
  // From the star's own width down to the sky's foot (the test tiles have them either way round).
  EXPECT_GE(star_->y(), std::min(star_->width(), top_->height()));
  EXPECT_LE(star_->y(), std::max(star_->width(), top_->height()));
  EXPECT_NEAR(star_->alpha(), 0.05, 1e-9);  // its first step of fading in runs in the same frame
  int shown = 1;
  double brightest = 0;
  while (star_->visible() && shown < 100) {
    run(1, 100);
    brightest = std::max(brightest, star_->alpha());
    ++shown;
  }
  EXPECT_NEAR(shown, 42, 1);        // 2 s in, 2 s out, a frame at each turn
  EXPECT_NEAR(brightest, 1, 0.06);  // full, give or take one step
  EXPECT_NEAR(star_->rotation(), -20 * 0.1 * shown, 1e-6);
}

TEST_F(PurpleTest, StarsComeEvery15SecondsWhateverTheLastOneIsDoing) {
  run(150, 100);
  const double firstX = star_->x();
  run(150, 100);
  EXPECT_TRUE(star_->visible());
  EXPECT_NEAR(star_->alpha(), 0.05, 1e-9);
  EXPECT_NE(star_->x(), firstX);  // a fresh random place
}

TEST_F(PurpleTest, TheMeteorEnters39SecondsInAndFliesDownLeftAt30DegreesUnturned) {
  run(389, 100);
  EXPECT_FALSE(meteor_->visible());
  run(1, 100);
  ASSERT_TRUE(meteor_->visible());
  // The start and the first step share the frame; the start is measured unturned.
  const double w = kit_.sizeOf("meteor").width * Config::SCALE;
  const double h = kit_.sizeOf("meteor").height * Config::SCALE;
  const double startX = meteor_->x() + 0.2 * 100 * std::cos(M_PI / 6);
  EXPECT_GE(startX, Config::WIDTH - 1e-3);
  EXPECT_LT(startX, Config::WIDTH + 2 * w);
  EXPECT_NEAR(meteor_->y(), -h + 10, 1e-3);
  const double x = meteor_->x(), y = meteor_->y();
  run(1, 50);
  EXPECT_NEAR(meteor_->x(), x - 10 * std::cos(M_PI / 6), 1e-3);
  EXPECT_NEAR(meteor_->y(), y + 5, 1e-3);
  EXPECT_DOUBLE_EQ(meteor_->rotation(), Purple::METEOR_ROTATION);
  run(1500, 10);
  EXPECT_FALSE(meteor_->visible());  // gone below the bottom edge
}

}  // namespace

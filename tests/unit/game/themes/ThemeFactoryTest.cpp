/*
 * Checks that ThemeFactory::create builds a theme for each of seven ids, with that id, a bottle
 * and the mouse disabled, and that resolve returns such an id unchanged. Ids that match no theme
 * create nothing and resolve to "purple". These include the empty string, a capitalised name and
 * one with a trailing space.
 */
#include "game/themes/ThemeFactory.h"

#include <gtest/gtest.h>

#include "support/ThemeKit.h"

namespace {

using namespace testing_support;
using tavrin::game::themes::ThemeFactory;

class ThemeFactoryTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ThemeFactoryTest, MakesTheThemeOfItsId) {
  ThemeKit kit(GetParam());
  auto theme = ThemeFactory::create(GetParam());
  ASSERT_NE(theme, nullptr);
  EXPECT_EQ(theme->id(), GetParam());
  EXPECT_EQ(ThemeFactory::resolve(GetParam()), GetParam());
  EXPECT_NE(theme->bottle(), nullptr);
  EXPECT_FALSE(theme->mouseEnabled());
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeFactoryTest,
                         ::testing::Values("yellow", "red", "purple", "orange", "green", "cyan",
                                           "blue"));

TEST(ThemeFactory, AnIdWithoutAThemeMakesNoneAndResolvesToPurple) {
  ThemeKit kit("purple");
  for (const char* id : {"", "Purple", "violet", "purple "}) {
    EXPECT_EQ(ThemeFactory::create(id), nullptr) << id;
    EXPECT_EQ(ThemeFactory::resolve(id), "purple") << id;
  }
}

}  // namespace

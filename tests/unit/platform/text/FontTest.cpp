/*
 * Checks that Font::fromFile reads a font's family name, that Font::byName then finds that same
 * font, and that unknown names and missing files give null.
 */
#include "platform/text/Font.h"

#include <gtest/gtest.h>

#include "support/FontFile.h"

namespace {

TEST(Font, IsKnownByItsFamilyNameOnceRead) {
  const auto font = fl::Font::fromFile(testing_support::fontFile());
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->fontName(), "Ruslan Display");
  EXPECT_EQ(fl::Font::byName("Ruslan Display"), font);
  EXPECT_EQ(fl::Font::byName("Nonexistent Sans"), nullptr);
  EXPECT_EQ(fl::Font::fromFile("/nonexistent/font.ttf"), nullptr);
}

}  // namespace

/*
 * Checks FontCache::shared(). Repeated requests for one file, size and boldness must return the
 * same TTF_Font, a different size or boldness a different one, bold faces must carry the bold
 * style, and a missing file or a size of 0 must give null.
 */
#include "platform/text/FontCache.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "support/FontFile.h"

namespace {

TEST(FontCache, OpensAFaceOncePerFileSizeAndWeight) {
  auto& cache = fl::FontCache::shared();
  const std::string file = testing_support::fontFile();
  TTF_Font* regular = cache.get(file, 30, false);
  ASSERT_NE(regular, nullptr);
  EXPECT_EQ(cache.get(file, 30, false), regular);
  EXPECT_NE(cache.get(file, 31, false), regular);
  TTF_Font* bold = cache.get(file, 30, true);
  EXPECT_NE(bold, regular);
  EXPECT_EQ(TTF_GetFontStyle(bold), TTF_STYLE_BOLD);
  EXPECT_EQ(TTF_GetFontStyle(regular), TTF_STYLE_NORMAL);
}

TEST(FontCache, AFileThatIsNoFontGivesNothing) {
  auto& cache = fl::FontCache::shared();
  EXPECT_EQ(cache.get("/nonexistent/font.ttf", 30, false), nullptr);
  // Asking again for a file that failed still gives null.
  EXPECT_EQ(cache.get("/nonexistent/font.ttf", 30, false), nullptr);
  EXPECT_EQ(cache.get(testing_support::fontFile(), 0, false), nullptr);
}

}  // namespace

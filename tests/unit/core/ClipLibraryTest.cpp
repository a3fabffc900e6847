/*
 * Sets up an image library in which one movieclip symbol has both a picture and a tile
 * description, and checks that ClipLibrary::getMovieClip turns it into a playing clip. Ids that
 * are not clips of a known library get a null result.
 */
#include "core/ClipLibrary.h"

#include <gtest/gtest.h>

#include "support/TempAssets.h"

namespace tavrin::core {
namespace {

// A library whose clip "hint" has the frames hint0..hint2 in an atlas that holds other tiles too.
class ClipLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 120-pixel width holds exactly five 20-pixel tiles laid side by side.
    assets_.picture("img/help.png", 120, 30, [](int x, int) { return 0xFF000000u | x; });
    std::string xml = "<TextureAtlas>";
    int x = 0;
    // There is no hint3, so the numbered run hint0 to hint2 breaks there, and other0 and hint4 sit
    // in the same picture.
    for (const char* tile : {"hint0", "hint1", "hint2", "other0", "hint4"}) {
      xml += std::string("<SubTexture name=\"") + tile + ".png\" x=\"" + std::to_string(x) +
             "\" y=\"0\" width=\"20\" height=\"30\"/>";
      x += 20;
    }
    assets_.text("xml/help.xml", xml + "</TextureAtlas>");
    const nlohmann::json clip = {
        {"type", "movieclip"}, {"path", "img/help.png"}, {"description", "xml/help.xml"}};
    // The library is written by hand because TempAssets::library only makes image symbols, and
    // these need movieclip symbols with a description.
    assets_.write("libraries/img.json",
                  nlohmann::json{{"name", "img"},
                                 {"symbols",
                                  {{"hint", clip},
                                   {"hintless", {{"type", "movieclip"}, {"path", "img/help.png"}}},
                                   {"help_png", {{"type", "image"}, {"path", "img/help.png"}}}}}}
                      .dump());
    assets_.open();
    fl::Assets::loadLibrary("img", {});
  }
  testing_support::TempAssets assets_;
};

TEST_F(ClipLibraryTest, AClipPlaysTheSymbolsNumberedTilesUpToTheFirstGap) {
  const auto clip = ClipLibrary::getMovieClip("img:hint");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->totalFrames(), 3);  // hint4 lies beyond the missing hint3
  EXPECT_TRUE(clip->isPlaying());
}

TEST_F(ClipLibraryTest, WhatIsNoClipGivesNone) {
  // In order: no such symbol, an image rather than a clip, a clip with no description, and an
  // unknown library.
  for (const char* id : {"img:help6_cursor", "img:help_png", "img:hintless", "nolib:hint"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(ClipLibrary::getMovieClip(id), nullptr);
  }
}

}  // namespace
}  // namespace tavrin::core

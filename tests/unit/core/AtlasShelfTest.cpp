#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/AtlasShelf.h"
#include "platform/files/DamagedInstallation.h"
#include "support/TempAssets.h"

namespace {

using tavrin::core::AtlasId;
using tavrin::core::AtlasShelf;
using testing_support::TempAssets;

constexpr std::uint32_t kBefore = 0xFF2040A0u;
constexpr std::uint32_t kAfter = 0xFFA04020u;
constexpr const char* kDescription =
    R"(<atlas><SubTexture name="tile.png" x="2" y="2" width="8" height="8"/></atlas>)";

class AtlasShelfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paint(kBefore);
    assets_.library("img", {{"atlas_png", "img/atlas.png"}});
    assets_.text(
        "xml/atlas.xml",
        R"(<atlas><SubTexture name="tile.png" x="2" y="2" width="8" height="8"/></atlas>)");
    assets_.open();
    fl::Assets::loadLibrary("img", {});
  }
  void paint(std::uint32_t colour) {
    assets_.picture("img/atlas.png", 16, 16, [colour](int, int) { return colour; });
  }
  // Waits for the shelf's thread, as frames would.
  void waitUntilRead() {
    for (int i = 0; i < 500 && !shelf_.ready(atlas_); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(shelf_.ready(atlas_));
  }
  std::uint32_t takenColour() { return shelf_.take(atlas_)->get("tile")->getPixel32(4, 4); }

  TempAssets assets_;
  AtlasShelf shelf_;
  const AtlasId atlas_{"img:atlas_png", "xml/atlas.xml"};
};

// The picture is changed on disk once read ahead: what a screen takes tells when it was read.
TEST_F(AtlasShelfTest, APreparedAtlasIsReadAheadAndTakenOnceADroppedOneIsReadWhenAsked) {
  shelf_.prepare(atlas_);
  waitUntilRead();
  paint(kAfter);
  EXPECT_EQ(takenColour(), kBefore);
  // Off the shelf once taken: the next one is read when asked for.
  EXPECT_TRUE(shelf_.ready(atlas_));
  EXPECT_EQ(takenColour(), kAfter);

  shelf_.prepare(atlas_);
  waitUntilRead();
  paint(kBefore);
  shelf_.drop(atlas_);
  EXPECT_EQ(takenColour(), kBefore);
}

// The same ids in another asset folder name other files: what was read ahead is not theirs.
TEST_F(AtlasShelfTest, AnAtlasReadFromFilesTheIdsNoLongerNameIsReadAgain) {
  shelf_.prepare(atlas_);
  waitUntilRead();
  TempAssets other;
  other.picture("img/atlas.png", 16, 16, [](int, int) { return kAfter; });
  other.library("img", {{"atlas_png", "img/atlas.png"}});
  other.text("xml/atlas.xml", kDescription);
  other.open();
  fl::Assets::loadLibrary("img", {});
  EXPECT_EQ(takenColour(), kAfter);
}

TEST_F(AtlasShelfTest, DamageFoundAheadReachesTheTakerNamingTheFile) {
  assets_.write("img/atlas.png", "\x89PNG\r\n\x1a\n garbage");
  shelf_.prepare(atlas_);
  try {
    shelf_.take(atlas_);
    ADD_FAILURE() << "a damaged atlas was taken";
  } catch (const fl::DamagedInstallation& e) {
    EXPECT_NE(std::string(e.what()).find("img/atlas.png"), std::string::npos) << e.what();
  }
  // An atlas not installed is not read ahead; the taker hears of it.
  const AtlasId missing{"img:none_png", "xml/atlas.xml"};
  shelf_.prepare(missing);
  EXPECT_TRUE(shelf_.ready(missing));
  EXPECT_THROW(shelf_.take(missing), fl::DamagedInstallation);
}

}  // namespace

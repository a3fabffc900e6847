/*
 * Tests the cutting of a tile atlas. The atlas is a picture from an asset library plus an XML
 * description whose SubTexture elements give a name, x, y, width and height. Each element is cut
 * into its own bitmap and stored under its name up to the first dot. Rectangles that do not parse
 * or do not lie inside the picture are skipped with a message on stderr, and equal rectangles
 * share one bitmap. A missing or unreadable description or picture ends in a DamagedInstallation
 * that names the file. Most tests use a 120 by 100 picture whose pixels encode their own
 * coordinates, so a pixel read from a tile shows where in the atlas it came from.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/TileMan.h"
#include "platform/files/DamagedInstallation.h"
#include "support/PictureCorpus.h"
#include "support/TempAssets.h"

namespace {

using testing_support::TempAssets;

// Every pixel of the atlas tells its own position.
std::uint32_t position(int x, int y) {
  // Alpha is full, x takes the second-lowest byte and y the lowest; both fit in a byte on a 120 by
  // 100 picture.
  return 0xFF000000u | (std::uint32_t(x) << 8) | std::uint32_t(y);
}

class TileManTest : public ::testing::Test {
 protected:
  TempAssets assets_;
  // Writes the picture, a library "img" that maps the id atlas_png to it, and the description. It
  // then opens the assets and loads the library so that img:atlas_png can be found.
  void atlas(const std::string& xml) {
    assets_.picture("img/atlas.png", 120, 100, position);
    assets_.library("img", {{"atlas_png", "img/atlas.png"}});
    assets_.text("xml/atlas.xml", xml);
    assets_.open();
    fl::Assets::loadLibrary("img", {});
  }
};

TEST_F(TileManTest, CutsEachSubTextureUnderItsNameUpToTheFirstDot) {
  atlas(R"(<TextureAtlas>
      <SubTexture name="ball.png" x="10" y="20" width="50.7" height="50"/>
      <SubTexture name="a.b.png" x="0" y="0" width="2" height="2"/>
      <SubTexture name="plain" x="0" y="0" width="3" height="3"/>
      <Other name="skip.png" x="0" y="0" width="3" height="3"/>
    </TextureAtlas>)");
  // The picture is named as library:id and the description by its path.
  tavrin::core::TileMan tm("img:atlas_png", "xml/atlas.xml");
  const auto ball = tm.get("ball");
  ASSERT_NE(ball, nullptr);
  // A fractional width of 50.7 is cut down to 50 pixels.
  EXPECT_EQ(ball->width(), 50);
  EXPECT_EQ(ball->height(), 50);
  EXPECT_EQ(ball->getPixel32(0, 0), position(10, 20));
  // Tile pixel (49, 49) is atlas pixel (10 + 49, 20 + 49).
  EXPECT_EQ(ball->getPixel32(49, 49), position(59, 69));
  // "a.b.png" is stored as "a", cut at the first dot.
  EXPECT_TRUE(tm.exists("a"));
  EXPECT_TRUE(tm.exists(""));
  // Only SubTexture elements make tiles; the Other element is ignored.
  EXPECT_FALSE(tm.exists("skip"));
  EXPECT_FALSE(tm.exists("nothing"));
  EXPECT_EQ(tm.get("nothing"), nullptr);
}

TEST_F(TileManTest, TheLastOfTwoEqualNamesWinsAndBadRectanglesAreSkipped) {
  // Here the root element is named atlas rather than TextureAtlas and is still read.
  atlas(R"(<atlas>
      <SubTexture name="cell.png" x="0" y="0" width="5" height="5"/>
      <SubTexture name="cell.png" x="30" y="40" width="6" height="6"/>
      <SubTexture name="broken.png" x="abc" y="0" width="6" height="6"/>
      <SubTexture name="nosize.png" x="0" y="0"/>
    </atlas>)");
  tavrin::core::TileMan tm("img:atlas_png", "xml/atlas.xml");
  ASSERT_TRUE(tm.exists("cell"));
  // The second "cell" entry, 6 wide at (30, 40), replaces the first.
  EXPECT_EQ(tm.get("cell")->width(), 6);
  EXPECT_EQ(tm.get("cell")->getPixel32(0, 0), position(30, 40));
  // An x that is not a number, or a missing width and height, skips that entry alone.
  EXPECT_FALSE(tm.exists("broken"));
  EXPECT_FALSE(tm.exists("nosize"));
}

// An animation repeats frames under new names: each rectangle is held once, whatever its names.
TEST_F(TileManTest, NamesOfOneRectangleShareItsBitmap) {
  atlas(R"(<atlas>
      <SubTexture name="hint0.png" x="4" y="6" width="20" height="10"/>
      <SubTexture name="hint1.png" x="4" y="6" width="20" height="10"/>
      <SubTexture name="hint2.png" x="4" y="6" width="20" height="11"/>
    </atlas>)");
  tavrin::core::TileMan tm("img:atlas_png", "xml/atlas.xml");
  ASSERT_TRUE(tm.exists("hint0") && tm.exists("hint1") && tm.exists("hint2"));
  EXPECT_EQ(tm.get("hint0"), tm.get("hint1"));
  // hint2 is one pixel taller, a different rectangle, so it gets a bitmap of its own.
  EXPECT_NE(tm.get("hint1"), tm.get("hint2"));
  // Pixel (19, 9) of the shared tile is atlas pixel (4 + 19, 6 + 9).
  EXPECT_EQ(tm.get("hint1")->getPixel32(19, 9), position(23, 15));
  EXPECT_EQ(tm.get("hint2")->getPixel32(19, 10), position(23, 16));
}

// Not a PNG: the whole picture is decoded first, then cut like the others.
TEST_F(TileManTest, AnAtlasThatIsNotAPngIsCutAllTheSame) {
  assets_.picture("img/atlas.jpg", 64, 48,
                  [](int x, int) { return x < 32 ? 0xFF2060A0u : 0xFFE0C040u; });
  assets_.library("img", {{"atlas_jpg", "img/atlas.jpg"}});
  assets_.text("xml/atlas.xml", R"(<atlas>
      <SubTexture name="left.png" x="0" y="8" width="16" height="16"/>
      <SubTexture name="right.png" x="40" y="20" width="24" height="28"/>
    </atlas>)");
  assets_.open();
  fl::Assets::loadLibrary("img", {});
  tavrin::core::TileMan tm("img:atlas_jpg", "xml/atlas.xml");
  // JPEG is lossy, so the three low bytes are compared channel by channel with a tolerance of 4,
  // and alpha is not checked.
  const auto near = [](std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
      if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 4) return false;
    }
    return true;
  };
  ASSERT_TRUE(tm.exists("left") && tm.exists("right"));
  EXPECT_EQ(tm.get("right")->width(), 24);
  EXPECT_EQ(tm.get("right")->height(), 28);
  // Left tile pixel (8, 8) is atlas x 8, in the left half. Right tile pixel (12, 14) is atlas x
  // 52, in the right half. Both lie away from the colour edge at 32.
  EXPECT_TRUE(near(tm.get("left")->getPixel32(8, 8), 0xFF2060A0u));
  EXPECT_TRUE(near(tm.get("right")->getPixel32(12, 14), 0xFFE0C040u));
}

TEST_F(TileManTest, ADescriptionMissingOrNotXmlIsADamagedInstallation) {
  atlas("<atlas><SubTexture name=\"x.png\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></atlas>");
  // A description file that does not exist counts as damage too.
  EXPECT_THROW(tavrin::core::TileMan("img:atlas_png", "xml/none.xml"), fl::DamagedInstallation);
  // An empty file, a tag cut off mid-attribute and a binary header each fail to parse.
  for (const char* damaged : {"", "<atlas><SubTexture name=", "\x89PNG\r\n"}) {
    assets_.write("xml/atlas.xml", damaged);
    try {
      tavrin::core::TileMan("img:atlas_png", "xml/atlas.xml");
      ADD_FAILURE() << "taken: " << damaged;
    } catch (const fl::DamagedInstallation& e) {
      // The message carries the full path of the damaged file.
      EXPECT_NE(std::string(e.what()).find((assets_.dir() / "xml/atlas.xml").string()),
                std::string::npos)
          << e.what();
    }
  }
}

// The installation is damaged: the game ends with a message naming what is wrong, and never
// hangs on a picture that once hung a decoder.
TEST_F(TileManTest, ADescriptionWithoutAUsablePictureIsADamagedInstallation) {
  atlas("<atlas><SubTexture name=\"x.png\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/></atlas>");
  assets_.library("img", {{"atlas_png", "img/atlas.png"}, {"gone_png", "img/gone.png"}});
  fl::Assets::loadLibrary("img", {});
  // Returns the DamagedInstallation message, or "nothing" if the atlas was built, so a failed
  // expectation prints what happened.
  const auto damage = [](const std::string& imageId) -> std::string {
    try {
      tavrin::core::TileMan tm(imageId, "xml/atlas.xml");
    } catch (const fl::DamagedInstallation& e) {
      return e.what();
    }
    return "nothing";
  };
  // An id the library does not list and an id whose file is gone give different messages.
  EXPECT_NE(damage("img:none_png").find("img:none_png is missing"), std::string::npos)
      << damage("img:none_png");
  EXPECT_NE(damage("img:gone_png").find("img/gone.png does not exist"), std::string::npos)
      << damage("img:gone_png");
  // Each corpus picture is written over atlas.png in turn, so it is reached through the id the
  // library already maps.
  for (const std::string& name : testing_support::hangingPictures()) {
    SCOPED_TRACE(name);
    const auto bytes = testing_support::pictureCorpus(name);
    assets_.write("img/atlas.png", std::string(bytes.begin(), bytes.end()));
    const std::string message = damage("img:atlas_png");
    EXPECT_NE(message.find((assets_.dir() / "img/atlas.png").string()), std::string::npos)
        << message;
    EXPECT_NE(message.find("damaged"), std::string::npos) << message;
  }
}

TEST_F(TileManTest, RectanglesNotInsideThePictureAreSkippedWithAMessage) {
  struct Case {
    const char* x;
    const char* y;
    const char* width;
    const char* height;
  };
  std::string xml = "<atlas>";
  int n = 0;
  // Each case breaks one bound: a coordinate beyond any int, a width beyond int, INT_MIN as x, and
  // sizes far larger than the picture. Others give a negative y, or put x at 118 or y at 96 with a
  // 5-pixel size that runs past the 120 by 100 edge. The rest are a width that truncates to 0, a
  // negative width, nan and inf.
  for (const Case& c :
       {Case{"1e300", "0", "5", "5"}, Case{"0", "0", "3e9", "5"},
        Case{"-2147483648", "0", "5", "5"}, Case{"0", "0", "1e9", "1e9"},
        Case{"0", "0", "30000", "30000"}, Case{"0", "-1", "5", "5"}, Case{"118", "0", "5", "5"},
        Case{"0", "96", "5", "5"}, Case{"0", "0", "0.5", "5"}, Case{"0", "0", "-5", "5"},
        Case{"nan", "0", "5", "5"}, Case{"0", "0", "inf", "5"}}) {
    // Each bad entry gets a distinct name, bad0 to bad11, so the message can be checked for every
    // one.
    xml += "<SubTexture name=\"bad" + std::to_string(n++) + ".png\" x=\"" + c.x + "\" y=\"" + c.y +
           "\" width=\"" + c.width + "\" height=\"" + c.height + "\"/>";
  }
  // 95.9 and 5.9 truncate to 95 and 5, so the tile covers x 115 to 119 and y 95 to 99 and just
  // fits.
  xml += R"(<SubTexture name="edge.png" x="115" y="95.9" width="5.9" height="5"/></atlas>)";
  atlas(xml);

  testing::internal::CaptureStderr();
  tavrin::core::TileMan tm("img:atlas_png", "xml/atlas.xml");
  const std::string message = testing::internal::GetCapturedStderr();

  // Of the thirteen entries, only the edge one is kept.
  EXPECT_EQ(tm.tiles().size(), 1u);
  ASSERT_TRUE(tm.exists("edge"));
  EXPECT_EQ(tm.get("edge")->width(), 5);
  EXPECT_EQ(tm.get("edge")->getPixel32(4, 4), position(119, 99));
  for (int i = 0; i < n; ++i) {
    // Each skipped name appears quoted in the message.
    EXPECT_NE(message.find("'bad" + std::to_string(i) + ".png'"), std::string::npos) << message;
  }
}

}  // namespace

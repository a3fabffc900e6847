#include "menu/widgets/Help.h"

#include <gtest/gtest.h>

#include "support/MenuItemFixture.h"

namespace tavrin::menu {
namespace {

using core::Config;

// A library holding the hint for lines of 4 only, as two 30 x 20 frames.
class HelpTest : public MenuItemFixture {
 protected:
  void SetUp() override {
    MenuItemFixture::SetUp();
    assets_.picture("img/help.png", 60, 20, [](int, int) { return 0xFFFFFFFFu; });
    assets_.text("xml/help.xml",
                 "<TextureAtlas><SubTexture name=\"help4_cursor0.png\" x=\"0\" y=\"0\" "
                 "width=\"30\" height=\"20\"/><SubTexture name=\"help4_cursor1.png\" x=\"30\" "
                 "y=\"0\" width=\"30\" height=\"20\"/></TextureAtlas>");
    assets_.write("libraries/hints.json",
                  R"({"name": "hints", "symbols": {"help4_cursor": {"type": "movieclip",
                     "path": "img/help.png", "description": "xml/help.xml"}}})");
    assets_.open();
    fl::Assets::loadLibrary("hints", {});
    Config::IMGPATH = "hints";
  }
  void TearDown() override { Config::init(); }

  const ItemDef place_{
      .type = ItemKind::HELP, .id = "help", .x = 0.4, .y = 0.63, .delay = 100, .visible = false};
};

TEST_F(HelpTest, ShowsTheLibrarysHintForTheDifficultyAtTheDefinitionsPlace) {
  auto hint = std::make_shared<Help>(place_, 4);
  EXPECT_EQ(hint->id(), "help4_cursor");
  EXPECT_TRUE(hint->visible());  // only place and delay are taken over
  EXPECT_EQ(hint->delay(), 100);
  EXPECT_DOUBLE_EQ(hint->x(), 400);
  EXPECT_DOUBLE_EQ(hint->y(), 315);
  EXPECT_DOUBLE_EQ(hint->scale(), Config::FSCALE);
  EXPECT_EQ(hint->alpha(), 0);
  EXPECT_EQ(hint->clip(), nullptr);  // taken when first shown
  hint->update(frame(50));
  ASSERT_NE(hint->clip(), nullptr);
  EXPECT_EQ(hint->numChildren(), 1);
  EXPECT_EQ(hint->clip()->totalFrames(), 2);

  run_.app().root()->addChild(hint);
  run_.frames(1);
  EXPECT_EQ(hint->clip()->currentFrame(), 1);  // the platform plays it
}

// A tampered store may ask for lines of 6, which have no hint: the item shows nothing but comes
// and goes with its screen.
// A play screen that offers a stored game hides its hint as it is built: the hint is never read.
TEST_F(HelpTest, AHintHiddenBeforeItsFirstFrameIsNeverTaken) {
  Help hint(place_, 4);
  hint.setVisible(false);
  for (int i = 0; i < 10; ++i) hint.update(frame(50));
  EXPECT_EQ(hint.clip(), nullptr);
  EXPECT_EQ(hint.numChildren(), 0);
}

TEST_F(HelpTest, WithoutAHintForTheDifficultyItStaysEmptyButStillFadesAndIdles) {
  Help hint(place_, 6);
  hint.update(frame(50));
  EXPECT_EQ(hint.clip(), nullptr);
  EXPECT_EQ(hint.numChildren(), 0);
  int frames = 1;
  while (hint.update(frame(50)) == 0 && frames < 100) ++frames;
  EXPECT_EQ(frames, 5);  // 100 ms of delay (its second frame fades already), 0.2 s of fade
  EXPECT_EQ(hint.state(), Item::State::STATE_OK);
  hint.hide();
  frames = 0;
  while (hint.update(frame(50)) == 0 && frames < 100) ++frames;
  EXPECT_EQ(hint.state(), Item::State::STATE_NONE);
  EXPECT_FALSE(hint.visible());
}

}  // namespace
}  // namespace tavrin::menu

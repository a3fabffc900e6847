/*
 * Tests VestrelUp, a banner that up() shows and update() steps from fading in (STATE_UP) through a
 * hold (STATE_SHOW) and a fade-out (STATE_HIDE) to hidden (STATE_OFF). The fixture sets a 1280×720
 * screen and Config::init before each test, and callsIn counts how many 125 ms updates a state
 * lasts, capped at 1000 so a stuck banner cannot hang the test.
 */
#include <gtest/gtest.h>

#include "core/Config.h"
#include "game/board/VestrelUp.h"
#include "platform/display/Sprite.h"
#include "platform/window/Capabilities.h"
#include "support/TestAtlas.h"

namespace {

using namespace testing_support;
using tavrin::core::Config;
using tavrin::game::VestrelUp;

class VestrelUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fl::Capabilities::setScreenResolution(1280, 720);
    Config::init();
  }

  TempAssets assets_;
  std::shared_ptr<tavrin::core::TileMan> tm_ = makeAtlas(assets_, {{"vestrelup", 300, 80}});

  static tavrin::core::Param tick(int ms) {
    tavrin::core::Param p;
    p.init(ms, 0, 0);
    return p;
  }
  // Updates until the banner leaves `state`; the number of calls that took.
  static int callsIn(VestrelUp& banner, VestrelUp::State state, int ms) {
    int calls = 0;
    while (banner.state() == state && calls < 1000) {
      banner.update(tick(ms));
      ++calls;
    }
    return calls;
  }
};

TEST_F(VestrelUpTest, HangsFromTheScreensLeftEdgeNearTheTopOfABoard) {
  auto board = std::make_shared<fl::Sprite>();
  board->setX(Config::BOARD.x * Config::WIDTH);
  board->setY(Config::BOARD.y * Config::HEIGHT);
  // The banner is given the board's own position and added before the board is scaled, and the
  // check uses bounds on the stage: the left edge at 0, the top at 10% of the screen height times
  // SCALE, and the width of the 300 px tile times SCALE.
  auto banner = std::make_shared<VestrelUp>(tm_, board->x(), board->y());
  board->addChild(banner);
  board->setScaleX(Config::SCALE);
  board->setScaleY(Config::SCALE);

  const fl::Rectangle onStage = banner->getBounds(nullptr);
  EXPECT_NEAR(onStage.x, 0, 1e-9);
  EXPECT_NEAR(onStage.y, Config::HEIGHT * 0.1 * Config::SCALE, 1e-9);
  EXPECT_NEAR(onStage.width, 300 * Config::SCALE, 1e-9);
  EXPECT_FALSE(banner->visible());
  EXPECT_EQ(banner->alpha(), 0);
  EXPECT_FALSE(banner->mouseEnabled());
}

TEST_F(VestrelUpTest, FadesInHoldsNineSecondsAndFadesOut) {
  VestrelUp banner(tm_, 0, 0);
  // up() makes the banner visible at once, from alpha 0.
  banner.up();
  EXPECT_TRUE(banner.visible());
  // 0.7 per second: 12 calls of 125 ms pass full opacity, the 13th settles on it.
  EXPECT_EQ(callsIn(banner, VestrelUp::State::STATE_UP, 125), 13);
  EXPECT_EQ(banner.alpha(), 1);
  EXPECT_EQ(callsIn(banner, VestrelUp::State::STATE_SHOW, 125), 72);  // 9000 ms

  // 1 per second: 8 calls reach 0; the 9th hides the banner and reports it.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(banner.update(tick(125)), 1);
  // The call that finishes the fade-out returns 0, and so does no other call shown here.
  EXPECT_EQ(banner.update(tick(125)), 0);
  EXPECT_EQ(banner.state(), VestrelUp::State::STATE_OFF);
  EXPECT_FALSE(banner.visible());
  // Once off, update returns 1 again.
  EXPECT_EQ(banner.update(tick(125)), 1);
}

TEST_F(VestrelUpTest, LevelUpWhileShownChangesNothingAndAfterwardsStartsAgain) {
  VestrelUp banner(tm_, 0, 0);
  banner.up();
  using State = VestrelUp::State;
  for (State state : {State::STATE_UP, State::STATE_SHOW, State::STATE_HIDE}) {
    while (banner.state() != state) banner.update(tick(125));
    // One 125 ms step takes the banner partway into each state before up() is tried.
    banner.update(tick(125));
    const double alpha = banner.alpha();
    banner.up();
    EXPECT_EQ(banner.state(), state);
    EXPECT_EQ(banner.alpha(), alpha);
    // The hold goes on from where it was: 8875 ms left.
    if (state == State::STATE_SHOW) {
      // The SHOW state has already run 125 ms, so 71 of its 72 calls are left.
      EXPECT_EQ(callsIn(banner, state, 125), 71);
    }
  }
  // Runs the fade-out to its end, leaving the banner in STATE_OFF.
  callsIn(banner, State::STATE_HIDE, 125);
  // Only from off does up() restart the show, at alpha 0.
  banner.up();
  EXPECT_EQ(banner.state(), State::STATE_UP);
  EXPECT_EQ(banner.alpha(), 0);
  EXPECT_TRUE(banner.visible());
  // A new show holds for the whole time again.
  callsIn(banner, State::STATE_UP, 125);
  EXPECT_EQ(callsIn(banner, State::STATE_SHOW, 125), 72);
}

}  // namespace

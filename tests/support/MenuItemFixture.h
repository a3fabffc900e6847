#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Config.h"
#include "core/FontMan.h"
#include "core/Param.h"
#include "platform/window/Capabilities.h"
#include "support/FontFile.h"
#include "support/HeadlessRun.h"
#include "support/TestAtlas.h"

namespace tavrin::menu {

// Menu items on a 1000 x 500 screen (SCALE below 1) with the game's font and an
// atlas of a 60 x 40 "play" tile, its "_sel" twin and a 100 x 50 "title".
class MenuItemFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::addGameFont(assets_);
    atlas_ = testing_support::makeAtlas(assets_, tiles());
    core::Config::init();
    core::FontMan::init();
  }

  // The atlas's tiles; a fixture that needs others adds them here.
  virtual std::vector<testing_support::TileSpec> tiles() const {
    return {{"play", 60, 40}, {"play_sel", 50, 30}, {"title", 100, 50}};
  }

  // One frame of `ms` milliseconds.
  static const core::Param& frame(int ms) {
    static core::Param p;
    p.init(ms, 0, 0);
    return p;
  }

  testing_support::HeadlessRun run_{true, 1000, 500};
  testing_support::TempAssets assets_;
  std::shared_ptr<core::TileMan> atlas_;
};

}  // namespace tavrin::menu

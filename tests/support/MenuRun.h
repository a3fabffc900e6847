#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "core/SoundMan.h"
#include "menu/screens/Menu.h"
#include "menu/widgets/Button.h"
#include "platform/input/InputEvent.h"
#include "platform/input/MouseEvent.h"
#include "support/GameRun.h"

namespace testing_support {

// The whole program, headless, from its first frames; the menu exists once the library has
// loaded.
struct MenuRun {
  GameRun g;
  std::shared_ptr<tavrin::game::Game> game;
  std::shared_ptr<tavrin::menu::Menu> menu;

  explicit MenuRun(int screenWidth = 1024, int screenHeight = 600)
      : g(VESTREL_GAME_DIR, screenWidth, screenHeight) {
    g.frames(4);
    game = g.game();
    menu = game ? game->menu() : nullptr;
  }

  // Runs frames until the screen asked for last stands; false after ten seconds of them.
  bool settle(int ms = 33) {
    for (int t = 0; t < 10000; t += ms) {
      if (menu->stands()) return true;
      g.frames(1, ms);
    }
    return false;
  }
  void escape() {
    g.run().input({fl::InputEvent::Kind::KEY_UP, 0, 0, 27});
    g.frames(1);
  }
  // A click on an item of the standing screen, where the player would click it.
  void clickItem(const std::string& id) {
    const auto item = menu->item(id);
    ASSERT_NE(item, nullptr) << id;
    const auto at = item->localToGlobal({0, 0});
    g.run().click(at.x, at.y);
  }
  // A button of any action, on the menu, clicked.
  void clickAction(const std::string& action) {
    auto probe = std::make_shared<tavrin::menu::Button>(
        nullptr,
        tavrin::menu::ItemDef{
            .type = tavrin::menu::ItemKind::BUTTON, .id = "probe", .action = action},
        "en");
    menu->addChild(probe);
    fl::MouseEvent click(fl::MouseEvent::CLICK, 0, 0);
    probe->dispatchEvent(click);
    menu->removeChild(probe);
  }
  nlohmann::json stored() const {
    std::ifstream in(g.storeFile());
    return nlohmann::json::parse(in, nullptr, false);
  }
  bool exited() { return g.run().app().exiting(); }
};

}  // namespace testing_support

/*
 * Integration tests that drive the menu through a MenuRun harness, which owns a game, its menu and
 * a frame runner `g`, and can feed frames, clicks and key events. The harness can also read back
 * screen names, items, game state and the stored settings. Most tests follow one order: settle
 * until the current screen stands, act by clicking an item or action or pressing Escape, then
 * check the current screen and what changed in the game or save. Plain TEST cases build a fresh
 * MenuRun for each case, so settings written in one case never reach the next. Table rows are
 * named through SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SoundMan.h"
#include "game/board/Board.h"
#include "menu/screens/Menu.h"
#include "menu/widgets/GroupButton.h"
#include "menu/widgets/Leaderboard.h"
#include "menu/widgets/Swiper.h"
#include "menu/widgets/Text.h"
#include "platform/input/MouseEvent.h"
#include "support/MenuRun.h"
#include "support/StubUrlOpener.h"

namespace {

using namespace testing_support;
using tavrin::core::SoundMan;
using tavrin::game::Board;
using tavrin::game::Game;
using tavrin::game::GameMode;
using tavrin::game::Play;
using tavrin::menu::Button;
using tavrin::menu::GroupButton;
using tavrin::menu::ItemDef;
using tavrin::menu::Menu;
using tavrin::menu::SwapButton;
using tavrin::menu::Text;

class MenuTest : public ::testing::Test, protected MenuRun {
 protected:
  // An ASSERT failing in SetUp stops the test before its body runs, so every fixture test may use
  // `menu` freely.
  void SetUp() override { ASSERT_NE(menu, nullptr); }
};

// Each case gives a frame length and the frames expected in STATE_INTRO_SAYIT: the fewest frames
// whose time reaches 992 ms. 30 frames of 33 ms are 990 ms, so 31 are needed; 19 of 50 ms are 950
// ms, so 20; one 2000 ms frame covers it alone.
TEST(Menu, TheIntroPopsTheLogoInHoldsIt992msOfFramesThenShowsMain) {
  struct Case {
    int ms;
    int heldFrames;
  };
  for (const Case c : {Case{33, 31}, Case{50, 20}, Case{2000, 1}}) {
    SCOPED_TRACE(c.ms);
    MenuRun run;
    auto intro = run.menu;
    ASSERT_NE(intro, nullptr);
    std::vector<Menu::State> states;
    // The loop is bounded at 20000 simulated milliseconds, so a stuck intro fails instead of
    // hanging; it ends once main stands.
    for (int t = 0; t < 20000 && !(intro->stands() && intro->currentScreen() == "main");
         t += c.ms) {
      // Advances one frame lasting c.ms milliseconds.
      run.g.frames(1, c.ms);
      states.push_back(intro->state());
    }
    ASSERT_EQ(intro->currentScreen(), "main");
    EXPECT_EQ(std::count(states.begin(), states.end(), Menu::STATE_INTRO_SAYIT), c.heldFrames);
    const auto first = std::find(states.begin(), states.end(), Menu::STATE_INTRO_SHOW);
    const auto held = std::find(states.begin(), states.end(), Menu::STATE_INTRO_SAYIT);
    const auto chosen = std::find(states.begin(), states.end(), Menu::STATE_INTRO_HIDE);
    // The states must come in the order show, hold, hide, and hide must be reached at all.
    EXPECT_TRUE(first < held && held < chosen && chosen != states.end());
    EXPECT_NE(intro->item("classic"), nullptr);
    EXPECT_EQ(intro->item("tavrin"), nullptr) << "the logo is gone with its screen";
  }
}

// The stored code "xx" sends the intro to the language screen in English, "by" goes straight to
// main in Belarusian, and the unknown "zz" reaches main but falls back to English.
TEST(Menu, AfterTheIntroTheStoredLanguageChoosesTheScreenAndTheTexts) {
  struct Case {
    std::string stored, screen, lang;
  };
  for (const auto& c :
       {Case{"xx", "lang", "en"}, Case{"by", "main", "by"}, Case{"zz", "main", "en"}}) {
    SCOPED_TRACE(c.stored);
    MenuRun run;
    run.game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                     [&](auto& settings) { settings.lang = c.stored; });
    // Frames run at the default length; t only bounds the loop.
    for (int t = 0; t < 10000 && run.menu->currentScreen() == "intro"; t += 33) run.g.frames(1);
    EXPECT_EQ(run.menu->currentScreen(), c.screen);
    EXPECT_EQ(run.menu->lang(), c.lang);
  }
}

// Twenty clicks at the middle during the intro first hit the logo, then the spot of a mode button,
// and none may get through to the themes screen.
TEST_F(MenuTest, TheIntroTakesNoClicksAndAScreenTakesThemOnlyOnceItStands) {
  for (int i = 0; i < 20; ++i) {
    g.run().click(0.5 * 1024, 0.5 * 600);  // the logo, then the middle mode button
  }
  EXPECT_NE(menu->currentScreen(), "themes");
  while (menu->currentScreen() != "main") g.frames(1);
  // Waits up to 100 frames for the time button to exist; it is then still popping in, so the
  // screen does not yet stand.
  for (int i = 0; i < 100 && !menu->item("time"); ++i) g.frames(1);
  ASSERT_FALSE(menu->stands());
  clickItem("time");  // while it pops in
  EXPECT_EQ(menu->currentScreen(), "main");
  ASSERT_TRUE(settle());
  clickItem("time");
  EXPECT_EQ(menu->currentScreen(), "themes");
  EXPECT_EQ(game->mode(), GameMode::MODE_TIME);
  clickItem("time");  // the listener went with the show: a double click acts once
  EXPECT_EQ(menu->currentScreen(), "themes");
}

// Two shows before settling: only the last screen is built, and the child count checks that
// nothing of the about screen or the logo is left attached.
TEST_F(MenuTest, OnlyTheScreenNamedLastIsBuiltOnce) {
  ASSERT_TRUE(settle());
  menu->show("about");
  menu->show("lang");
  ASSERT_TRUE(settle());
  EXPECT_EQ(menu->currentScreen(), "lang");
  EXPECT_NE(menu->item("eng"), nullptr);
  EXPECT_EQ(menu->item("tavrin"), nullptr);
  EXPECT_EQ(menu->numChildren(), 6);
}

// Each row clicks from the screen the row before it left, so their order matters: "cyan" is
// clicked on themes, reached by "action"; "medium" on emh; "new" on play; "yes" leaves the game.
TEST_F(MenuTest, ButtonActionsChangeTheGameAndTheSettingsAndNameTheNextScreen) {
  struct Case {
    std::string action;
    std::string shows;  // empty: the screen stays
    std::function<void(MenuRun&)> check;
  };
  const Case cases[] = {
      {"de", "main",
       [](MenuRun& t) {
         EXPECT_EQ(t.menu->lang(), "de");
         EXPECT_EQ(t.game->save()->data().lang, "de");
       }},
      {"action", "themes", [](MenuRun& t) { EXPECT_EQ(t.game->mode(), GameMode::MODE_ACTION); }},
      {"cyan", "emh", [](MenuRun& t) { EXPECT_EQ(t.game->save()->data().theme, "cyan"); }},
      {"medium", "play", [](MenuRun& t) { EXPECT_EQ(t.game->hard(), 5); }},
      {"new", "game", [](MenuRun& t) { EXPECT_NE(t.game->board(), nullptr); }},
      {"yes", "main", [](MenuRun& t) { EXPECT_EQ(t.game->board(), nullptr); }},
      {"about", "about", {}},
      {"back", "main", {}},
      {"settings_main", "settings_main", {}},
      {"undo", "", {}},
      {"gems", "", [](MenuRun& t) { EXPECT_EQ(t.game->save()->data().balls, "gems"); }},
      {"tavrin", "", {}},
      {"save_main", "main", [](MenuRun& t) { EXPECT_EQ(t.stored()["save"]["balls"], "gems"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    ASSERT_TRUE(settle());  // a show drops the clicks until its screen stands
    const std::string before = menu->currentScreen();
    clickAction(c.action);
    EXPECT_EQ(menu->currentScreen(), c.shows.empty() ? before : c.shows);
    if (c.check) c.check(*this);
    // No action other than "exitwin" may end the program.
    EXPECT_FALSE(exited());
  }
  ASSERT_TRUE(settle());
  clickAction("exitwin");
  EXPECT_TRUE(exited());
}

// Escape leads from each screen to the one above it; intro, lang and exit stay where they are.
TEST_F(MenuTest, EscapeGoesBackFromEveryScreenAndEndsTheProgramOnMain) {
  struct Case {
    std::string screen, shows;
  };
  const Case cases[] = {
      {"themes", "main"},
      {"about", "main"},
      {"leaderboard_main", "main"},
      {"emh", "themes"},
      {"play", "emh"},
      {"settings_main", "main"},
      {"leaderboard_play", "play"},
      {"theend", "main"},
      {"intro", "intro"},
      {"lang", "lang"},
      {"exit", "exit"},
  };
  ASSERT_TRUE(settle());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    // The screen is shown without settling, and Escape acts on it at once.
    menu->show(c.screen);
    escape();
    EXPECT_EQ(menu->currentScreen(), c.shows);
  }
  // In a game, Escape stores it and asks whether to leave; from the settings it resumes.
  ASSERT_TRUE(settle());
  clickAction("new");
  ASSERT_TRUE(settle());
  EXPECT_EQ(game->state(), Game::STATE_PLAY);
  // Escape in a running game pauses it and shows the exit question.
  escape();
  EXPECT_EQ(menu->currentScreen(), "exit");
  EXPECT_EQ(game->state(), Game::STATE_PAUSE);
  // From the in-game settings, Escape goes back to the game, which plays again once it settles.
  menu->show("settings_game");
  escape();
  EXPECT_EQ(menu->currentScreen(), "game");
  ASSERT_TRUE(settle());
  EXPECT_EQ(game->state(), Game::STATE_PLAY);

  // Only on main does Escape end the program.
  menu->show("main");
  EXPECT_FALSE(exited());
  escape();
  EXPECT_TRUE(exited());
}

// Each way out runs on its own fresh MenuRun: Escape on main, the exit button, a QUIT input and a
// WINDOW_LOST input. Settings changed just before must be in the stored file.
TEST(Menu, EveryWayOutWritesTheSettingsFirst) {
  const std::function<void(MenuRun&)> waysOut[] = {
      [](MenuRun& m) { m.escape(); },  // on the main screen
      [](MenuRun& m) { m.clickAction("exitwin"); },
      [](MenuRun& m) {
        m.g.run().input({fl::InputEvent::Kind::QUIT});
        m.g.frames(1);
      },
      [](MenuRun& m) {
        m.g.run().input({fl::InputEvent::Kind::WINDOW_LOST});
        m.g.frames(1);
      },
  };
  // n numbers the ways out in the trace.
  int n = 0;
  for (const auto& wayOut : waysOut) {
    SCOPED_TRACE(n++);
    MenuRun m;
    ASSERT_TRUE(m.settle());
    ASSERT_EQ(m.menu->currentScreen(), "main");
    m.game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                   [&](auto& settings) { settings.lang = "fr"; });
    m.game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                   [&](auto& settings) { settings.swipe = 3; });
    wayOut(m);
    EXPECT_TRUE(m.exited());
    EXPECT_EQ(m.stored()["save"]["lang"], "fr");
    EXPECT_EQ(m.stored()["save"]["swipe"], 3);
  }
}

}  // namespace

namespace {

using tavrin::menu::Leaderboard;
using tavrin::menu::Swiper;
using testing_support::StubUrlOpener;

// With no hint recorded, the themes strip sets swipe to 1 and the leaderboard raises it to 3.
// Returning to themes shows no cursor and leaves 3.
TEST_F(MenuTest, EachKindOfListShowsItsSwipeHintOnceAndHoldsItsItems) {
  ASSERT_TRUE(settle());
  game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                               [](auto& settings) { settings.swipe.reset(); });
  menu->show("themes");
  ASSERT_TRUE(settle());
  auto themes = menu->item<Swiper>("themes");
  ASSERT_NE(themes, nullptr);
  EXPECT_EQ(game->save()->data().swipe, 1);
  // The theme buttons scroll with the strip.
  ASSERT_NE(menu->item("cyan"), nullptr);
  // The theme buttons are children of the swiper's content, not of the menu.
  EXPECT_EQ(menu->item("cyan")->parent(), themes->content().get());

  menu->show("leaderboard_main");
  ASSERT_TRUE(settle());
  ASSERT_NE(menu->leaderboard(), nullptr);
  // Unlike the theme buttons, the leaderboard is a direct child of the menu.
  EXPECT_EQ(menu->leaderboard()->parent(), menu.get());
  EXPECT_EQ(game->save()->data().swipe, 3);

  menu->show("themes");
  ASSERT_TRUE(settle());
  EXPECT_EQ(menu->item<Swiper>("themes")->cursor(), nullptr) << "the hint was shown before";
  EXPECT_EQ(game->save()->data().swipe, 3);
}

// The stub records each URL the menu opens. Each page action keeps the main screen; the first four
// open the pages named in webPages, and share opens a URL containing facebook.com.
TEST_F(MenuTest, PageActionsOpenTheirSettingsPagesAndShareCarriesTheGamesPage) {
  StubUrlOpener browser;
  ASSERT_TRUE(settle());
  for (const char* action : {"more", "facebook", "twitter", "google", "share"}) {
    clickAction(action);
    EXPECT_EQ(menu->currentScreen(), "main") << action;
  }
  const auto& pages = menu->webPages();
  ASSERT_EQ(browser.opened().size(), 5u);
  EXPECT_EQ(browser.opened()[0], pages.maker);
  EXPECT_EQ(browser.opened()[1], pages.facebook);
  EXPECT_EQ(browser.opened()[2], pages.twitter);
  EXPECT_EQ(browser.opened()[3], pages.google);
  EXPECT_NE(browser.opened()[4].find("facebook.com"), std::string::npos);
}

}  // namespace

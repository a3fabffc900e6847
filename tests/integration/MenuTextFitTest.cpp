#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/Game.h"
#include "game/board/Board.h"
#include "game/board/Bottle.h"
#include "game/store/Play.h"
#include "game/store/Save.h"
#include "menu/screens/Data.h"
#include "menu/screens/Menu.h"
#include "menu/widgets/ItemDef.h"
#include "menu/widgets/Swiper.h"
#include "menu/widgets/Text.h"
#include "platform/text/TextField.h"
#include "support/MenuRun.h"
#include "support/ScopedEnv.h"

namespace {

using tavrin::game::Bottle;
using tavrin::game::Play;
using tavrin::menu::Data;
using tavrin::menu::ItemDef;
using tavrin::menu::Menu;
using tavrin::menu::Swiper;
using tavrin::menu::Text;
using testing_support::MenuRun;

// One text as the screen draws it, in screen pixels.
struct DrawnText {
  std::string name;  // its item's id and what it says
  fl::Rectangle box;
  fl::Rectangle drawn;  // glyphs and glow
  fl::Rectangle room;   // where it may lie: the screen, or the strip of a swiper along its swipe
};

// A slack for the rounding of fractional boxes to whole pixels.
constexpr double kSlack = 0.5;

bool inside(const fl::Rectangle& inner, const fl::Rectangle& outer) {
  return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack &&
         inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

std::string describe(const fl::Rectangle& r) {
  std::ostringstream out;
  out << "(" << r.left() << ", " << r.top() << ")-(" << r.right() << ", " << r.bottom() << ")";
  return out.str();
}

// Every text field shown under `node`, with where it may lie.
void collect(const fl::DisplayObject& node, fl::Rectangle room, std::vector<DrawnText>& found) {
  if (!node.visible() || node.alpha() <= 0) return;
  if (const auto* field = dynamic_cast<const fl::TextField*>(&node)) {
    const fl::Matrix world = field->concatenatedMatrix();
    const auto* text = dynamic_cast<const Text*>(field->parent());
    found.push_back({(text ? text->id() : "?") + " \"" + field->text() + "\"",
                     world.transformBounds(field->localBounds()),
                     world.transformBounds(field->drawnBounds()), room});
    return;
  }
  if (const auto* swiper = dynamic_cast<const Swiper*>(&node)) {
    // What lies beyond the panel is dragged in: along the swipe the strip is the room.
    const fl::Point start = swiper->content()->localToGlobal({0, 0});
    const double reach =
        std::max(swiper->swipeSize(), swiper->horizontal() ? swiper->width() : swiper->height());
    if (swiper->horizontal()) {
      room.x = start.x;
      room.width = reach;
    } else {
      room.y = start.y;
      room.height = reach;
    }
  }
  const auto* container = dynamic_cast<const fl::DisplayObjectContainer*>(&node);
  if (!container) return;
  for (int i = 0; i < container->numChildren(); ++i)
    collect(*container->getChildAt(i), room, found);
}

// A state of a screen: what is done before it is shown and once it stands, and texts it draws
// (by id or words). Every scene starts on a classic game of lines of 4, of which no game is
// stored, and a last score of six digits.
struct Scene {
  std::string screen;
  std::string label = "as built";
  std::function<void(MenuRun&)> before = [](MenuRun&) {};
  std::function<void(MenuRun&)> after = [](MenuRun&) {};
  std::vector<std::string> draws{};
};

// Of the texts sharing one spot, shows `shown` alone, faded in.
std::function<void(MenuRun&)> showOnly(std::vector<std::string> spot, std::string shown) {
  return [spot = std::move(spot), shown = std::move(shown)](MenuRun& run) {
    for (const auto& id : spot) {
      auto item = run.menu->item(id);
      ASSERT_NE(item, nullptr) << id;
      item->setVisible(id == shown);
      item->setAlpha(1);
    }
  };
}

std::vector<Scene> scenes() {
  std::vector<Scene> all;
  const Data table;
  for (const std::string& name : table.names()) {
    // The logo shows no text, and the intro ends on the main screen in the stored language.
    if (name != "intro") all.push_back({.screen = name});
  }
  for (const char* mode : {"action", "time"}) {
    all.push_back({.screen = "play",
                   .label = std::string("how-to of ") + mode,
                   .before = [mode](MenuRun& run) { run.game->mode(mode); },
                   .draws = {mode == std::string("action") ? "howto2" : "howto3"}});
  }
  all.push_back({.screen = "play",
                 .label = "a stored game",
                 .before =
                     [](MenuRun& run) {
                       run.game->hard("medium");
                       auto stored = std::make_shared<Play>(
                           Play::newGame(1, run.game->save()->data().theme.value_or("purple"), 5));
                       stored->score = 999999;
                       stored->bestScore = 999999;
                       run.game->save()->setPlay(stored);
                     },
                 .draws = {"curbest", "score", "resume"}});
  all.push_back({.screen = "game",
                 .label = "a running game levelling up",
                 .before =
                     [](MenuRun& run) {
                       // Of another combination than the others': it is stored when it ends.
                       run.game->mode("time");
                       run.game->hard("medium");
                       run.game->start(tavrin::game::Game::CONTINUE_NONE);
                     },
                 .after =
                     [](MenuRun& run) {
                       auto& board = *run.game->board();
                       for (int i = 0; i < board.numChildren(); ++i) {
                         if (auto bottle = std::dynamic_pointer_cast<Bottle>(board.getChildAt(i)))
                           bottle->levelup();
                       }
                       run.g.frames(15);  // the banner fades in (and out after a second)
                       run.menu->item<Text>("score")->setText("999999");
                       run.menu->item<Text>("level")->setText("x99");
                     },
                 .draws = {"Level up!", "999999", "x99"}});
  const std::vector<std::string> submission{"saving", "problemInet", "problemServer"};
  for (const auto& shown : submission) {
    all.push_back({.screen = "theend",
                   .label = "showing " + shown,
                   .after =
                       [submission, shown](MenuRun& run) {
                         for (const char* id : {"curbest", "score", "name", "enter", "yes"})
                           run.menu->item(id)->setVisible(false);
                         showOnly(submission, shown)(run);
                       },
                   .draws = {shown}});
  }
  const std::vector<std::string> listStates{"loading", "noscore", "problemInet", "problemServer"};
  for (const auto& shown : listStates) {
    all.push_back({.screen = "leaderboard_play",
                   .label = "showing " + shown,
                   .after = showOnly(listStates, shown),
                   .draws = {shown}});
  }
  return all;
}

// Every text drawn on every screen of the table, and in the other states the screens take (the
// play screen's how-tos and stored scores, the end's submission, the leaderboard's messages, a
// running game with its level-up banner), in every language at both screen sizes, lies inside
// its box and inside the screen, and no two of them overlap. The name field counts with the box
// it draws. No leaderboard rows come, as no service answers: their cells clip what overflows.
TEST(MenuTextFitTest, EveryTextFitsItsBoxAndTheScreenAndOverlapsNoOther) {
  // No service: the leaderboards' requests fail at once and their texts hold still.
  testing_support::ScopedEnv noService("VESTREL_USERDATA_HOST", "localhost:1");
  for (const auto& [width, height] : {std::pair{1024, 600}, std::pair{1920, 1080}}) {
    MenuRun run(width, height);
    ASSERT_NE(run.menu, nullptr);
    ASSERT_TRUE(run.settle());
    const fl::Rectangle screen{0, 0, double(width), double(height)};
    for (const auto lang : tavrin::core::LANGUAGES) {
      run.game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                       [lang](auto& settings) { settings.lang = lang; });
      for (const Scene& scene : scenes()) {
        const std::string where = std::to_string(width) + "x" + std::to_string(height) + " " +
                                  run.menu->lang() + " " + scene.screen + " (" + scene.label + ")";
        SCOPED_TRACE(where);
        run.game->mode("classic");
        run.game->hard("easy");
        run.menu->scoreDisplay().settle(999999);  // what the end shows
        scene.before(run);
        run.menu->show(scene.screen);
        ASSERT_TRUE(run.settle(100));
        scene.after(run);
        run.g.frames(2);
        std::vector<DrawnText> texts;
        collect(*run.g.run().app().root(), screen, texts);
        for (const auto& words : scene.draws) {
          EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                  [&words](const DrawnText& t) {
                                    return !t.drawn.isEmpty() &&
                                           t.name.find(words) != std::string::npos;
                                  }))
              << words << " is not drawn";
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
          const DrawnText& t = texts[i];
          if (t.drawn.isEmpty()) continue;
          EXPECT_TRUE(inside(t.drawn, t.box)) << t.name << " drawn at " << describe(t.drawn)
                                              << " outside its box " << describe(t.box);
          EXPECT_TRUE(inside(t.drawn, t.room))
              << t.name << " drawn at " << describe(t.drawn) << " off the screen";
          for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const DrawnText& u = texts[j];
            EXPECT_TRUE(t.drawn.intersection(u.drawn).isEmpty())
                << t.name << " at " << describe(t.drawn) << " overlaps " << u.name << " at "
                << describe(u.drawn);
          }
        }
        if (scene.screen == "game") run.game->finish();
      }
    }
  }
}

}  // namespace

/*
 * Sends the final score under the typed name through the game controller, hides the entry items
 * and shows "saving". The reply is acted on only while the token made at send time says its screen
 * is still current: success finishes the game and shows the leaderboard, and failure swaps
 * "saving" for a problem text.
 */
#include "menu/screens/ScoreSubmission.h"

#include "game/store/Save.h"
#include "menu/screens/GameControl.h"
#include "menu/screens/Menu.h"
#include "menu/screens/ScreenName.h"
#include "menu/widgets/Text.h"
#include "online/BadWords.h"

namespace tavrin::menu {

namespace {

// The item that shows while the score is on its way; it names the end screen that sent it.
constexpr const char* kSaving = "saving";

}  // namespace

void ScoreSubmission::submitScore() {
  const auto field = menu_.item<Text>("name");
  // Nothing is sent without a "name" text item or when it holds no text.
  if (!field || field->text().empty()) return;
  std::string name = field->text();
  // A name with a forbidden word is replaced and is not stored; any other name is stored and saved
  // at once.
  if (online::BadWords::checkBadWords(name)) {
    name = SUPER_GAME;
  } else {
    menu_.save().changeSettings(game::Save::Write::WITH_SAVE,
                                [&name](game::SaveData& settings) { settings.name = name; });
    menu_.save().save();
  }
  ScreenToken screen(menu_, kSaving);
  menu_.game().submitScore(name, menu_.scoreDisplay().scoreNum(),
                           [this, screen](const std::optional<online::ServiceReply>& reply) {
                             onSubmitScore(screen, reply);
                           });
  // Hiding the entry items, "yes" among them, leaves no button on this screen that can send the
  // score again.
  for (const char* id : {"curbest", "score", "name", "enter", "yes"}) {
    if (auto item = menu_.item(id)) item->setVisible(false);
  }
  if (auto saving = menu_.item(kSaving)) saving->setVisible(true);
}

void ScoreSubmission::onSubmitScore(const ScreenToken& screen,
                                    const std::optional<online::ServiceReply>& reply) {
  if (!screen.isCurrent(menu_)) return;
  // Only the exact data "ok" counts as success. A refused reply shows "problemServer"; a missing
  // reply, or any other unrefused one, shows "problemInet".
  if (reply && reply->data() == "ok") {
    menu_.game().finish();
    menu_.show(screen::LEADERBOARD_MAIN);
    return;
  }
  if (auto saving = menu_.item(kSaving)) saving->setVisible(false);
  const char* problem = reply && reply->refused() ? "problemServer" : "problemInet";
  if (auto text = menu_.item(problem)) text->setVisible(true);
}

}  // namespace tavrin::menu

/*
 * Sends the name typed on the end screen, together with the shown score, through the game's score
 * submission, and acts on the reply. submitScore hides the entry items and shows the "saving"
 * item. The reply callback first checks through a ScreenToken that the same screen is still up
 * before it changes anything.
 */
#include "menu/ScoreSubmission.h"

#include "game/Game.h"
#include "game/store/Save.h"
#include "menu/BadWords.h"
#include "menu/Menu.h"
#include "menu/Text.h"

namespace tavrin::menu {

namespace {

// The item that shows while the score is on its way; it names the end screen that sent it.
constexpr const char* kSaving = "saving";

}  // namespace

void ScoreSubmission::submitScore() {
  const auto field = _menu.item<Text>("name");
  // With no name field, or an empty name, nothing is sent.
  if (!field || field->text().empty()) return;
  std::string name = field->text();
  // A name caught by the word check is sent as SUPER_GAME and is not stored. Only accepted names
  // are saved for the next end screen.
  if (BadWords::checkBadWords(name)) {
    name = SUPER_GAME;
  } else {
    _menu.save()._data.name = name;
    _menu.save().save();
  }
  // The token is taken before sending, so a reply that arrives after the player has left this
  // screen is dropped in onSubmitScore.
  ScreenToken screen(_menu, kSaving);
  _menu.game().submitScore(
      name, _menu.scoreDisplay().scoreNum(),
      [this, screen](std::optional<std::string> reply) { onSubmitScore(screen, reply); });
  for (const char* id : {"curbest", "score", "name", "enter", "yes"}) {
    if (auto item = _menu.item(id)) item->setVisible(false);
  }
  if (auto saving = _menu.item(kSaving)) saving->setVisible(true);
}

void ScoreSubmission::onSubmitScore(const ScreenToken& screen,
                                    const std::optional<std::string>& reply) {
  if (!screen.isCurrent(_menu)) return;
  if (reply == "ok") {
    _menu.game().finish();
    _menu.show("leaderboard_main");
    return;
  }
  if (auto saving = _menu.item(kSaving)) saving->setVisible(false);
  // Any reply other than "ok" or "fail", including no reply at all, shows the connection problem.
  const char* problem = reply == "fail" ? "problemServer" : "problemInet";
  if (auto text = _menu.item(problem)) text->setVisible(true);
}

}  // namespace tavrin::menu

/*
 * Asks the game controller for one time range of scores and later fills the menu's leaderboard
 * list, or shows one of four state texts. Every request takes a new serial, and a reply is dropped
 * unless it carries the latest serial and its screen is still current.
 */
#include "menu/screens/ScoreBoard.h"

#include "menu/screens/GameControl.h"
#include "menu/screens/Menu.h"
#include "menu/widgets/GroupButton.h"
#include "menu/widgets/Leaderboard.h"
#include "online/RelativeTime.h"
#include "online/ScoreQuery.h"
#include "online/ScoreReply.h"

namespace tavrin::menu {

namespace {

// The state texts over the list; at most one shows at a time.
constexpr const char* kLoading = "loading";
// showOnly() can toggle only these ids.
constexpr const char* kStates[] = {kLoading, "noscore", "problemInet", "problemServer"};

}  // namespace

ScoreBoard::Request ScoreBoard::loadScores(const Button* button) {
  showOnly(kLoading);
  std::string range = "today";
  // A range button's id is sent as the range name.
  if (button) range = button->id();
  // A button that is not a group button selects nothing.
  if (const auto* member = dynamic_cast<const GroupButton*>(button)) menu_.updateGroup(*member);
  if (const auto& list = menu_.leaderboard()) {
    // The rows go at once; the list waits hidden for the reply.
    list->clear();
    list->hide();
  }
  // The first request has serial 1. The token is made with the "loading" id.
  Request request{++latest_, ScreenToken(menu_, kLoading)};
  online::ScoreQuery query;
  query.range = range;
  query.limit = static_cast<int>(online::ScoreReply::MAX_ROWS);
  menu_.game().loadScores(query, [this, request](const std::optional<online::ServiceReply>& reply) {
    onLoadedScores(request, reply);
  });
  return request;
}

void ScoreBoard::onLoadedScores(const Request& request,
                                const std::optional<online::ServiceReply>& reply) {
  // For example, clicking one range and then another makes serials 1 and 2; the reply to 1 arrives
  // when latest_ is 2 and is dropped.
  if (request.serial != latest_ || !request.screen.isCurrent(menu_)) return;
  if (!reply) {
    showOnly("problemInet");
  } else if (reply->refused()) {
    showOnly("problemServer");
  } else {
    fill(reply->data());
  }
}

void ScoreBoard::fill(const std::string& reply) {
  const online::ScoreReply scores = online::ScoreReply::parse(reply);
  // An empty reply shows "noscore" and leaves the list hidden, as loadScores left it.
  if (scores.rows().empty()) {
    showOnly("noscore");
    return;
  }
  // A null id hides every state text.
  showOnly(nullptr);
  const auto& list = menu_.leaderboard();
  if (!list) return;
  int no = 0;
  for (const online::ScoreReply::Row& row : scores.rows()) {
    const std::string time =
        row.time ? online::RelativeTime::getRelevantTime(*row.time, scores.now(), menu_.lang())
                 : "";
    // Ranks count from 0 in reply order; a row without a time gets an empty time text.
    list->addItem(online::ScoreRow{no++, row.flag, row.device, row.name, row.score, time});
  }
  list->show();
}

void ScoreBoard::showOnly(const char* id) {
  for (const char* state : kStates) {
    if (auto item = menu_.item(state)) item->setVisible(id && std::string_view(id) == state);
  }
}

}  // namespace tavrin::menu

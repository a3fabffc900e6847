/*
 * Drives the game's menu end to end against a local fake user-data service, checking the
 * leaderboard and end-of-game screens: which state text shows for each kind of reply, what the
 * list rows hold, and what a score submission sends and does afterwards. The fixture declares the
 * service, then the two environment settings, then the menu run, so the host and key are in place
 * before MenuRun builds the game. Helpers open screens, press buttons by id, pump frames until a
 * condition holds, and read what the service received. Several tests hand replies to the score
 * board directly, to check that a reply belonging to an earlier request or an earlier screen build
 * is dropped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Game.h"
#include "core/Tools.h"
#include "fakes/FakeUserDataService.h"
#include "game/store/Save.h"
#include "menu/screens/Menu.h"
#include "menu/screens/ScreenToken.h"
#include "menu/widgets/GroupButton.h"
#include "menu/widgets/Image.h"
#include "menu/widgets/Leaderboard.h"
#include "menu/widgets/Text.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "support/MenuRun.h"
#include "support/ScopedEnv.h"
#include "support/ServicePump.h"

namespace {

using tavrin::menu::GroupButton;
using tavrin::menu::Menu;
using tavrin::menu::ScreenToken;
using tavrin::menu::Text;
using tavrin::online::ServiceReply;
using testing_support::FakeUserDataService;
using testing_support::MenuRun;
using testing_support::ScopedEnv;
using Behaviour = FakeUserDataService::Behaviour;

using testing_support::kUserDataKey;
// The state text ids that stateShown looks for; their order decides the order in which several
// visible ones are joined.
const char* const kStates[] = {"loading", "noscore", "problemInet", "problemServer"};
// Two rows, 16 minutes and 2 hours before the service's time.
constexpr const char* kTwoRows = "1700000000;Ann,120,de,1699999040,7;Bob,90,ZZ,1699992800,7";

// The menu against the fake service, with a list that records what the leaderboard gets.
class ScoresMenuTest : public ::testing::Test {
 protected:
  // Declared first because host_ reads its host while being initialised.
  FakeUserDataService service_{kUserDataKey};
  // Both settings come after service_ and before m_, so they exist while MenuRun constructs the
  // game.
  ScopedEnv host_{"VESTREL_USERDATA_HOST", service_.host()};
  ScopedEnv key_{"VESTREL_USERDATA_KEY", kUserDataKey};
  MenuRun m_;
  // Initialised after m_, so it copies the menu the run has already built.
  std::shared_ptr<Menu> menu_ = m_.menu;

  void SetUp() override {
    ASSERT_NE(menu_, nullptr);
    // ASSERT inside SetUp stops the test body from running when the menu never settles or the
    // start-up request never finishes.
    ASSERT_TRUE(m_.settle());
    // The country request of the start is out of the way.
    ASSERT_TRUE(pump([&] { return !m_.game->userData()->busy(Kind::GEO_IP); }));
  }
  using Kind = tavrin::online::UserData::RequestKind;

  // Returns false when the condition never became true, which callers turn into a failed ASSERT.
  bool pump(const std::function<bool()>& done) {
    return testing_support::pumpUntil(m_.g.run(), done);
  }
  // The reply is scrambled with the key before the service sends it, as the client unscrambles
  // what arrives; every other behaviour field keeps its default in the value passed.
  void replyWith(const std::string& text) {
    service_.setBehaviour({.rawReply = tavrin::core::Tools::xor_(text, kUserDataKey)});
  }
  // A failed ASSERT here ends only this helper, not the calling test, which keeps running.
  void open(const std::string& screen) {
    menu_->show(screen);
    ASSERT_TRUE(m_.settle());
  }
  // The click is dispatched to the button itself rather than through the stage, so where it sits
  // on screen does not matter.
  void press(const std::string& id) {
    auto button = menu_->item(id);
    ASSERT_NE(button, nullptr) << id;
    fl::MouseEvent click(fl::MouseEvent::CLICK, 0, 0);
    button->dispatchEvent(click);
  }
  // A missing item counts as not shown, just like a hidden one.
  bool shown(const std::string& id) const {
    const auto item = menu_->item(id);
    return item && item->visible();
  }
  // The one state text shown over the list, or "" for none.
  std::string stateShown() const {
    std::string which;
    for (const char* id : kStates) {
      // Visible states are joined with "+": loading and noscore both visible give
      // "loading+noscore", so a test expecting a single name fails whenever two show at once.
      if (shown(id)) which += which.empty() ? id : std::string("+") + id;
    }
    return which;
  }
  // Waits until the leaderboard's reply has come in.
  bool loaded() {
    // This waits on the client's busy flag for the list request, not on anything the screen draws.
    return pump([&] { return !m_.game->userData()->busy(Kind::SCORE_LIST); });
  }
  std::size_t requests(const std::string& path) const {
    std::size_t n = 0;
    // Counts every request on the path since the service started, including those from earlier
    // loop iterations of the same test.
    for (const auto& r : service_.received()) n += r.path == path ? 1 : 0;
    return n;
  }
  // Gives a default-constructed Received when the path never arrived.
  FakeUserDataService::Received last(const std::string& path) const {
    FakeUserDataService::Received found;
    for (const auto& r : service_.received()) {
      if (r.path == path) found = r;
    }
    return found;
  }
  // The rows of the list of the last leaderboard screen.
  std::vector<tavrin::online::ScoreRow> rows() const {
    using tavrin::online::ScoreRow;
    std::vector<ScoreRow> shown;
    // Empty when the menu has no leaderboard at all.
    if (const auto& list = menu_->leaderboard()) {
      for (const auto& item : list->items()) shown.push_back(item->row());
    }
    return shown;
  }
  // Whether the list has rows and has been let show them.
  bool listShown() const {
    const auto& list = menu_->leaderboard();
    // Rows alone are not enough: a list holding rows while hidden does not count as shown.
    return list && !list->items().empty() && list->state() != tavrin::menu::Item::State::STATE_HIDE;
  }
  void pressEnter() {
    // A full press, down then up, followed by one frame.
    m_.g.run().input({fl::InputEvent::Kind::KEY_DOWN, 0, 0, int(fl::Keyboard::ENTER)});
    m_.g.run().input({fl::InputEvent::Kind::KEY_UP, 0, 0, int(fl::Keyboard::ENTER)});
    m_.g.frames(1);
  }
  void typeName(const std::string& name) {
    auto field = menu_->item<Text>("name");
    ASSERT_NE(field, nullptr);
    // Sets the text directly, without typing events; the focus test types through TEXT_INPUT
    // instead.
    field->setText(name);
  }
};

TEST_F(ScoresMenuTest, ALeaderboardScreenAsksForTodayAndShowsLoadingUntilTheReply) {
  // The ten-second delay holds the reply until release(), so the loading state can be seen.
  service_.setBehaviour({.delay = std::chrono::seconds(10)});
  open("leaderboard_play");
  EXPECT_EQ(stateShown(), "loading");
  EXPECT_FALSE(listShown());
  ASSERT_TRUE(pump([&] { return requests("/score_list") == 1; }));
  const auto asked = last("/score_list");
  // A fresh leaderboard screen asks for today's range, at most 50 rows, order -1, under the game's
  // leaderboard id.
  EXPECT_EQ(asked.fields.at("range"), "today");
  EXPECT_EQ(asked.fields.at("limit"), "50");
  EXPECT_EQ(asked.fields.at("order"), "-1");
  EXPECT_EQ(asked.fields.at("id"), m_.game->leaderboardId());
  service_.release();
  ASSERT_TRUE(loaded());
  EXPECT_EQ(stateShown(), "noscore");  // the fake has no scores yet
  EXPECT_FALSE(listShown());
}

// Scrambled "fail" gives problemServer, a 500 status gives problemInet, a time with no rows or an
// empty unscrambled reply gives noscore, and real rows give no state text with the list shown;
// each case opens a new leaderboard_main.
TEST_F(ScoresMenuTest, EachKindOfReplyShowsItsStateText) {
  const struct {
    Behaviour behaviour;
    std::string state;
  } cases[] = {
      {{.rawReply = tavrin::core::Tools::xor_("fail", kUserDataKey)}, "problemServer"},
      {{.status = 500}, "problemInet"},
      {{.rawReply = tavrin::core::Tools::xor_("1700000000", kUserDataKey)}, "noscore"},
      {{.rawReply = ""}, "noscore"},
      {{.rawReply = tavrin::core::Tools::xor_(kTwoRows, kUserDataKey)}, ""},
  };
  for (const auto& c : cases) {
    service_.setBehaviour(c.behaviour);
    open("leaderboard_main");
    ASSERT_TRUE(loaded());
    EXPECT_EQ(stateShown(), c.state) << c.state;
    EXPECT_EQ(listShown(), c.state.empty()) << c.state;
  }
}

// The ages come from the reply's leading time: 1700000000 minus 1699999040 is 960 s, 16 minutes,
// and minus 1699992800 is 7200 s, 2 hours; row numbers count from 0 in reply order.
TEST_F(ScoresMenuTest, RowsFillTheListWithTheirAgeInTheMenusLanguage) {
  replyWith(kTwoRows);
  open("leaderboard_play");
  ASSERT_TRUE(loaded());
  const auto listed = rows();
  ASSERT_EQ(listed.size(), 2u);
  const auto& ann = listed[0];
  EXPECT_EQ(ann.no, 0);
  EXPECT_EQ(ann.name, "Ann");
  EXPECT_EQ(ann.score, 120);
  EXPECT_EQ(ann.flag, "de");
  EXPECT_EQ(ann.device, 7);
  EXPECT_EQ(ann.time, "16 minutes ago");
  const auto& bob = listed[1];
  EXPECT_EQ(bob.no, 1);
  EXPECT_EQ(bob.time, "2 hours ago");
  EXPECT_TRUE(listShown());

  // With the settings' language switched to "es" and the screen opened again, the same rows arrive
  // with an empty time.
  m_.game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                  [](auto& settings) { settings.lang = "es"; });
  open("leaderboard_play");
  ASSERT_TRUE(loaded());
  ASSERT_EQ(rows().size(), 2u);
  EXPECT_EQ(rows()[0].time, "");
}

// Every country field shows a flag of the game's atlas: the country's own in any case, the
// neutral one for whatever else came; only a row without the field has none.
TEST_F(ScoresMenuTest, EveryCountryFieldShowsAFlagPicture) {
  replyWith("1;Ann,1,DE;Bob,2,zz;Cy,3,deu;Di,4,;Ed,5;Fay,6,Ru");
  open("leaderboard_main");
  ASSERT_TRUE(loaded());
  const auto& list = menu_->leaderboard();
  ASSERT_NE(list, nullptr);
  // DE and Ru come out lowercase, the unknown zz, the three-letter deu and the empty field give
  // xx, and Ed's row, which lacks the field, gets an empty id.
  const std::string expected[] = {"de", "xx", "xx", "xx", "", "ru"};
  ASSERT_EQ(list->items().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const auto& row = *list->items()[i];
    SCOPED_TRACE(row.row().name.value_or(""));
    std::shared_ptr<tavrin::menu::Image> flag;
    // The flag is the row's first child that is an Image.
    for (int c = 0; c < row.numChildren() && !flag; ++c)
      flag = std::dynamic_pointer_cast<tavrin::menu::Image>(row.getChildAt(c));
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->id(), expected[i]);
    // Every flag with an id holds one picture child; the empty one holds none.
    EXPECT_EQ(flag->numChildren(), expected[i].empty() ? 0 : 1) << "the flag's picture";
  }
}

// After the time, an empty row still makes a list entry: its name is present but empty, its score
// is absent and its time is empty.
TEST_F(ScoresMenuTest, ARowWithoutATimeShowsNone) {
  replyWith("1000;");
  open("leaderboard_play");
  ASSERT_TRUE(loaded());
  const auto listed = rows();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].name, "");
  EXPECT_EQ(listed[0].score, std::nullopt);
  EXPECT_EQ(listed[0].time, "");
}

TEST_F(ScoresMenuTest, ARangeButtonAsksAgainSelectsItselfAndOnlyItsReplyFillsTheList) {
  // Both replies would hold rows; the client drops the first request for the second.
  service_.setBehaviour({.rawReply = tavrin::core::Tools::xor_(kTwoRows, kUserDataKey),
                         .delay = std::chrono::seconds(10)});
  open("leaderboard_play");
  // While the first request is held, pressing the range empties the list and shows loading at
  // once, before any reply.
  press("last7days");
  EXPECT_EQ(stateShown(), "loading");
  EXPECT_TRUE(rows().empty());
  EXPECT_FALSE(listShown());
  EXPECT_EQ(menu_->item<GroupButton>("last7days")->onoff(), 1);
  EXPECT_EQ(menu_->item<GroupButton>("today")->onoff(), 0);
  service_.release();
  ASSERT_TRUE(loaded());
  // The request the service saw last carries the pressed range.
  EXPECT_EQ(last("/score_list").fields.at("range"), "last7days");
  EXPECT_EQ(rows().size(), 2u);  // once, not twice
}

// Both requests go through loadScores and the replies are handed in by hand, so the order of
// arrival is set by the test rather than by the service.
TEST_F(ScoresMenuTest, AReplyToAnEarlierRequestIsDropped) {
  open("leaderboard_play");
  ASSERT_TRUE(loaded());
  auto& board = menu_->scoreBoard();
  const auto first = board.loadScores(nullptr);
  const auto second = board.loadScores(nullptr);
  board.onLoadedScores(first, ServiceReply::fromText(kTwoRows));
  EXPECT_TRUE(rows().empty());
  // The first request's reply leaves the screen waiting for the second.
  EXPECT_EQ(stateShown(), "loading");
  board.onLoadedScores(second, ServiceReply::fromText(kTwoRows));
  EXPECT_EQ(rows().size(), 2u);
  EXPECT_EQ(stateShown(), "");
}

TEST_F(ScoresMenuTest, AReplyAfterItsScreenIsGoneIsDropped) {
  open("leaderboard_play");
  ASSERT_TRUE(loaded());
  auto& board = menu_->scoreBoard();
  const auto request = board.loadScores(nullptr);
  open("play");
  // A reply and a failure, both for a screen no longer shown, leave the list empty and the current
  // screen unchanged.
  board.onLoadedScores(request, ServiceReply::fromText(kTwoRows));
  board.onLoadedScores(request, std::nullopt);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(menu_->currentScreen(), "play");

  // Built anew, the same screen does not take the reply of its earlier build either.
  open("leaderboard_play");
  ASSERT_TRUE(loaded());
  board.onLoadedScores(request, ServiceReply::fromText(kTwoRows));
  EXPECT_TRUE(rows().empty());
}

TEST_F(ScoresMenuTest, SubmittingAnEmptyNameDoesNothing) {
  open("theend");
  typeName("");
  press("yes");
  // A few frames give a submission the chance to leave before the request count is read.
  m_.g.frames(3);
  EXPECT_EQ(requests("/score_submit"), 0u);
  EXPECT_TRUE(shown("yes"));
  EXPECT_FALSE(shown("saving"));
}

TEST_F(ScoresMenuTest, AnAcceptedScoreIsStoredUnderTheNameAndTheLeaderboardShowsIt) {
  // The displayed score is set to 1234 and is what the submission sends.
  menu_->scoreDisplay().settle(1234);
  open("theend");
  typeName("Ann");
  press("yes");
  // While saving, the end screen's entry items all hide.
  for (const char* id : {"curbest", "score", "name", "enter", "yes"}) EXPECT_FALSE(shown(id)) << id;
  EXPECT_TRUE(shown("saving"));
  ASSERT_TRUE(pump([&] { return menu_->currentScreen() == "leaderboard_main"; }));
  const auto sent = last("/score_submit");
  EXPECT_EQ(sent.fields.at("name"), "Ann");
  EXPECT_EQ(sent.fields.at("score"), "1234");
  // The accepted name is written to the stored save, and the leaderboard opened afterwards lists
  // it from the service.
  EXPECT_EQ(m_.stored()["save"]["name"], "Ann");
  ASSERT_TRUE(m_.settle());
  ASSERT_TRUE(loaded());
  ASSERT_EQ(rows().size(), 1u);
  EXPECT_EQ(rows()[0].name, "Ann");
  EXPECT_EQ(rows()[0].score, 1234);
}

// Each iteration first resets the saved name to Keep; a forbidden word inside a longer name or in
// capitals is sent as "super game" and leaves Keep stored, while an all-blank name and a non-ASCII
// one are sent and stored unchanged.
TEST_F(ScoresMenuTest, ANameWithAForbiddenWordIsSentAsSuperGameAndNotStored) {
  const struct {
    const char* typed;
    const char* sent;
  } cases[] = {
      {"Cassandra", "super game"},
      {"Scumbag", "super game"},
      {"ASS", "super game"},
      {"   ", "   "},
      {"Zoë", "Zoë"},
  };
  for (const auto& c : cases) {
    m_.game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                    [&](auto& settings) { settings.name = "Keep"; });
    open("theend");
    typeName(c.typed);
    const auto before = requests("/score_submit");
    press("yes");
    ASSERT_TRUE(pump([&] { return menu_->currentScreen() == "leaderboard_main"; })) << c.typed;
    ASSERT_EQ(requests("/score_submit"), before + 1);
    EXPECT_EQ(last("/score_submit").fields.at("name"), c.sent) << c.typed;
    // A name counts as refused when what was sent differs from what was typed.
    const bool kept = std::string(c.sent) != c.typed;
    EXPECT_EQ(m_.game->save()->data().name, kept ? "Keep" : c.typed) << c.typed;
  }
}

// Scrambled "fail" shows problemServer, while a 500 status or any other unexpected text shows
// problemInet; the end screen stays, with only back and restart left to press.
TEST_F(ScoresMenuTest, ARefusedOrLostSubmissionSaysWhyAndCannotBeSentAgain) {
  const struct {
    Behaviour behaviour;
    const char* state;
  } cases[] = {
      {{.rawReply = tavrin::core::Tools::xor_("fail", kUserDataKey)}, "problemServer"},
      {{.status = 500}, "problemInet"},
      {{.rawReply = tavrin::core::Tools::xor_("maybe", kUserDataKey)}, "problemInet"},
  };
  for (const auto& c : cases) {
    service_.setBehaviour(c.behaviour);
    open("theend");
    typeName("Ann");
    press("yes");
    ASSERT_TRUE(pump([&] { return shown(c.state); })) << c.state;
    EXPECT_EQ(menu_->currentScreen(), "theend");
    EXPECT_FALSE(shown("saving"));
    for (const char* id : {"name", "yes"}) EXPECT_FALSE(shown(id)) << id;
    for (const char* id : {"back", "restart"}) EXPECT_TRUE(shown(id)) << id;
    const auto sent = requests("/score_submit");
    pressEnter();
    m_.g.frames(3);
    EXPECT_EQ(requests("/score_submit"), sent) << "Enter sends nothing once the button is gone";
  }
}

TEST_F(ScoresMenuTest, TheNameFieldTakesTypingAsSoonAsTheEndScreenStandsAndEnterSubmits) {
  menu_->scoreDisplay().settle(77);
  open("theend");
  const auto field = menu_->item<Text>("name");
  ASSERT_NE(field, nullptr);
  // The name field holds keyboard focus as soon as the end screen is opened, with no click needed.
  EXPECT_EQ(m_.g.run().stage().focus(), field->field());
  pressEnter();  // an empty name is not sent, as with the button
  // Typed text reaches the field only through the stage's focus, here as a TEXT_INPUT event.
  m_.g.run().input({.kind = fl::InputEvent::Kind::TEXT_INPUT, .text = "Ann"});
  m_.g.frames(1);
  EXPECT_EQ(field->text(), "Ann");
  EXPECT_EQ(requests("/score_submit"), 0u);
  pressEnter();
  EXPECT_TRUE(shown("saving"));
  ASSERT_TRUE(pump([&] { return menu_->currentScreen() == "leaderboard_main"; }));
  EXPECT_EQ(requests("/score_submit"), 1u);
  EXPECT_EQ(last("/score_submit").fields.at("name"), "Ann");
  EXPECT_EQ(last("/score_submit").fields.at("score"), "77");
}

// The held reply is released only after escape has left the end screen, so it lands on the main
// screen and must change nothing.
TEST_F(ScoresMenuTest, ALateSubmissionReplyActsOnlyOnTheEndScreenThatSentIt) {
  service_.setBehaviour({.delay = std::chrono::seconds(10)});
  open("theend");
  typeName("Ann");
  press("yes");
  m_.escape();  // leaves the end screen for the main screen
  service_.release();
  ASSERT_TRUE(pump([&] { return !m_.game->userData()->busy(Kind::SCORE_SUBMIT); }));
  m_.g.frames(3);
  EXPECT_EQ(menu_->currentScreen(), "main");

  // The end screen of a later game does not take it either.
  open("theend");
  // A token for the end screen now standing; showing theend again builds a new one, leaving this
  // token belonging to the earlier build.
  const ScreenToken earlier(*menu_, "saving");
  menu_->show("theend");  // while the earlier end screen is still going
  menu_->scoreSubmission().onSubmitScore(earlier, ServiceReply::fromText("ok"));
  ASSERT_TRUE(m_.settle());
  // Neither the accepted reply nor a failure for the earlier build affects the new end screen: yes
  // stays and no problem text appears.
  menu_->scoreSubmission().onSubmitScore(earlier, std::nullopt);
  EXPECT_EQ(menu_->currentScreen(), "theend");
  EXPECT_TRUE(shown("yes"));
  EXPECT_FALSE(shown("problemInet"));
}

}  // namespace

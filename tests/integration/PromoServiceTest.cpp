/*
 * Tests PromoLoader and PromoButton against a FakePromoService, pumping a headless runner so
 * replies are handled. The loader asks /info for a list of titles, fetches each picture from /png,
 * and reports clicks to /click. List lines are ";;"-separated fields starting with an id and a
 * URL. SetUp gives a fresh save and serves a 40×30 picture for four ids. loaderFor sets the list
 * and the opened ids, builds a client and waits until the list reply is handled. turns calls
 * prepareNext repeatedly and names each shown title by its URL's tail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config.h"
#include "fakes/FakePromoService.h"
#include "game/store/Save.h"
#include "menu/widgets/PromoButton.h"
#include "online/PromoLoader.h"
#include "support/DataHomeTest.h"
#include "support/HeadlessRun.h"
#include "support/PictureCorpus.h"
#include "support/ServicePump.h"
#include "support/StubUrlOpener.h"

namespace tavrin::online {
namespace {

using menu::ItemDef;
using menu::ItemKind;
using menu::PromoButton;
using testing_support::FakePromoService;
using State = PromoLoader::State;

class PromoServiceTest : public testing_support::DataHomeTest {
 protected:
  // The base fixture is set up first, then the config and a new save; the id "a&b=c" is served for
  // the click test's escaping.
  void SetUp() override {
    DataHomeTest::SetUp();
    core::Config::init();
    save_ = game::Save::create();
    for (const char* id : {"one", "two", "three", "a&b=c"}) {
      service_.setPicture(id, FakePromoService::png(40, 30, 0xFF20A040));
    }
  }

  // A client of the fake service that keeps the opened titles in the save's settings.
  std::shared_ptr<PromoLoader> client() {
    // The client starts from the opened ids in the save, or an empty string when none are set. It
    // writes each new opened string back to the settings, and reaches the fake service through its
    // host.
    return std::make_shared<PromoLoader>(
        save_->data().promo.value_or(""),
        [this](const std::string& opened) {
          save_->changeSettings(game::Save::Write::WITH_SAVE,
                                [&opened](game::SaveData& settings) { settings.promo = opened; });
        },
        PromoSettings::parse(service_.host().c_str()));
  }
  // A client of the fake service once its list request has been answered.
  std::shared_ptr<PromoLoader> loaderFor(const std::string& list, const std::string& opened = "") {
    service_.setList(list);
    save_->changeSettings(game::Save::Write::WITH_SAVE,
                          [&](auto& settings) { settings.promo = opened; });
    // The count is taken before the client exists, so the wait below sees this client's request
    // and not an earlier one's.
    const std::size_t asked = service_.count("/info");
    auto promo = client();
    EXPECT_TRUE(testing_support::pumpUntil(run_, [&] { return service_.count("/info") > asked; }));
    // The reply is handled between frames, after the service has counted the request.
    run_.frames(3);
    // This wait is not asserted: a loader with nothing to offer may stay NOTHING, and it is
    // returned after at most 500 ms.
    testing_support::pumpUntil(
        run_, [&] { return promo->state() != State::NOTHING; }, std::chrono::milliseconds(500));
    return promo;
  }
  // The ids of the titles shown by n turns of prepareNext.
  std::vector<std::string> turns(PromoLoader& promo, int n) {
    std::vector<std::string> shown;
    // Stops early when the loader falls to NOTHING without calling back, so fewer than n ids come
    // back.
    for (int i = 0; i < n; ++i) {
      bool ready = false;
      promo.prepareNext([&] { ready = true; });
      testing_support::pumpUntil(run_, [&] { return ready || promo.state() == State::NOTHING; });
      if (!ready) break;
      shown.push_back(idOf(promo));
    }
    return shown;
  }
  // Titles are told apart by the page they open.
  static std::string idOf(const PromoLoader& promo) {
    const std::string url = promo.getURL();
    return url.substr(url.rfind('/') + 1);
  }

  FakePromoService service_;
  testing_support::HeadlessRun run_{false};
  std::shared_ptr<game::Save> save_;
};

// The first line carries every field, with titles in several languages after "free"; the second
// only an id and a URL; the third an empty field before "Three".
const std::string kThree =
    "one;;http://x.test/one;;free;;One;;Un;;Odin;;Adzin;;Eins;;Uno\n"
    "two;;http://x.test/two\n"
    "three;;http://x.test/three;;;;Three\n";

// The list request's body names the edition, and a parsed list leaves the loader PREPARING. A list
// answered with status 500 gives NOTHING: prepareNext never calls back and there is no image.
TEST_F(PromoServiceTest, ListRequestNamesTheEditionAndAFailedOneOffersNothing) {
  auto promo = loaderFor(kThree);
  const auto received = service_.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].path, "/info");
  EXPECT_EQ(received[0].body, "name=win_pelmor");
  EXPECT_EQ(promo->state(), State::PREPARING);

  service_.setList("", 500);
  auto failed = client();
  // The first client already made one request, so this one's is the second.
  ASSERT_TRUE(testing_support::pumpUntil(run_, [&] { return service_.count("/info") == 2; }));
  run_.frames(3);
  bool called = false;
  failed->prepareNext([&] { called = true; });
  run_.frames(3);
  EXPECT_EQ(failed->state(), State::NOTHING);
  EXPECT_FALSE(called);
  EXPECT_EQ(failed->getImage(), nullptr);
}

// Seven turns go round the three titles in list order, yet only three pictures are fetched.
// getTitle("ru") picks "Odin" from the first line.
TEST_F(PromoServiceTest, TitlesComeInTurnEachPictureLoadedOnce) {
  auto promo = loaderFor(kThree);
  EXPECT_EQ(turns(*promo, 7),
            (std::vector<std::string>{"one", "two", "three", "one", "two", "three", "one"}));
  EXPECT_EQ(service_.count("/png"), 3u);
  ASSERT_NE(promo->getImage(), nullptr);
  EXPECT_EQ(promo->getImage()->width(), 40);
  EXPECT_EQ(promo->getTitle("ru"), "Odin");
}

TEST_F(PromoServiceTest, ListLinesAreBoundedAndCheckedBeforeTheyAreKept) {
  const std::string longField(PromoLoader::MAX_FIELD_BYTES + 1, 'u');
  std::string many;
  for (std::size_t i = 0; i < PromoLoader::MAX_LINES; ++i)
    many += "filler" + std::to_string(i) + "\n";
  // Kept lines need an id and a URL. "one" alone and an id-less line are dropped, and a field past
  // MAX_FIELD_BYTES drops its line. MAX_LINES fillers push "one" past the bound. Opened
  // ";one;three" also hides "on", found inside it. The "vestrel" line is never offered.
  const struct {
    const char* what;
    std::string list;
    std::string opened;
    std::vector<std::string> offered;
  } cases[] = {
      {"partial lines", "one\n;;http://x.test/none\ntwo;;http://x.test/two\n\n", "", {"two"}},
      {"garbage", std::string("\xFF\x00junk\x01\n;;\n;;;;;;\n\n", 19), "", {}},
      {"an over-long field",
       "one;;http://x.test/" + longField + "\ntwo;;http://x.test/two",
       "",
       {"two"}},
      {"lines past the bound", many + "one;;http://x.test/one", "", {}},
      {"opened ids, and ids inside them", kThree + "on;;http://x.test/on", ";one;three", {"two"}},
      {"everything opened", kThree, ";one;two;three", {}},
      {"this game's own line", "vestrel;;http://x.test/mine\ntwo;;http://x.test/two", "", {"two"}},
  };
  for (const auto& c : cases) {
    auto promo = loaderFor(c.list, c.opened);
    // A row offering nothing still gets one turn, to show that none comes.
    EXPECT_EQ(turns(*promo, int(c.offered.size()) + (c.offered.empty() ? 1 : 0)), c.offered)
        << c.what;
    if (c.offered.empty()) {
      EXPECT_EQ(promo->state(), State::NOTHING) << c.what;
    }
  }
}

// The "rateit" title opens the URL of the "vestrel" line, not its own.
TEST_F(PromoServiceTest, RateItOpensThisGamesOwnPage) {
  auto promo = loaderFor("rateit;;http://x.test/ignored\nvestrel;;http://x.test/mine;;free");
  service_.setPicture("rateit", FakePromoService::png(10, 10, 0xFFFFFFFF));
  ASSERT_EQ(turns(*promo, 1).size(), 1u);
  EXPECT_EQ(promo->getURL(), "http://x.test/mine");
}

TEST_F(PromoServiceTest, UnusablePicturesAreDroppedSilently) {
  const auto corpus = [](const std::string& name) {
    const auto bytes = testing_support::pictureCorpus(name);
    return std::string(bytes.begin(), bytes.end());
  };
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"not a picture", "GIF89a not really"},
      {"wider than the bound", FakePromoService::png(fl::Loader::MAX_SIDE + 1, 2, 0xFF000000)},
      {"a progressive JPEG of 150 scans", corpus("many-scans.bin")},
      {"a PNG that once hung its decoder", corpus("hang-bkgd-past-the-end.bin")},
      {"missing (404)", ""},
  };
  // For each bad picture, prepareNext never calls back, the loader stays PREPARING and holds no
  // image.
  for (const auto& c : cases) {
    auto promo = loaderFor("bad;;http://x.test/bad");
    if (!c.bytes.empty()) service_.setPicture("bad", c.bytes);
    const std::size_t asked = service_.count("/png");
    bool called = false;
    promo->prepareNext([&] { called = true; });
    ASSERT_TRUE(testing_support::pumpUntil(run_, [&] { return service_.count("/png") > asked; }));
    // Time for the reply to arrive and be refused.
    testing_support::pumpUntil(
        run_, [] { return false; }, std::chrono::milliseconds(300));
    EXPECT_FALSE(called) << c.what;
    EXPECT_EQ(promo->state(), State::PREPARING) << c.what;
    EXPECT_EQ(promo->getImage(), nullptr) << c.what;
  }
}

// A title's picture is fetched once, but kept decoded only while it shows: a hundred titles
// of large pictures held decoded took hundreds of megabytes.
TEST_F(PromoServiceTest, OnlyTheCurrentTitlesPictureStaysDecoded) {
  auto promo = loaderFor(kThree);
  ASSERT_EQ(turns(*promo, 1), std::vector<std::string>{"one"});
  // A weak_ptr does not keep the bitmap alive, so its expiry shows the loader let it go.
  const std::weak_ptr<fl::BitmapData> first = promo->getImage();
  ASSERT_FALSE(first.expired());
  EXPECT_EQ(turns(*promo, 3), (std::vector<std::string>{"two", "three", "one"}));
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(promo->getImage()->width(), 40);
  // Still three fetches: "one" shows again without being fetched again.
  EXPECT_EQ(service_.count("/png"), 3u);
}

// The button starts hidden and turns visible, tilted 10 degrees at Config::SCALE, once its title
// is ready. A click opens the URL and appends the id to the opened string. The report URL-encodes
// "&" and "=", so the id decodes back whole beside device and game.
TEST_F(PromoServiceTest, ClickIsStoredAndReportedAsThreeSeparateVariables) {
  testing_support::StubUrlOpener browser;
  auto promo = loaderFor("a&b=c;;https://x.test/amp\ntwo;;http://x.test/two", ";old");
  PromoButton button(nullptr,
                     ItemDef{.type = ItemKind::PROMO_BUTTON, .id = "promobtn", .visible = false},
                     "en", promo);
  ASSERT_TRUE(testing_support::pumpUntil(run_, [&] { return button.visible(); }));
  EXPECT_EQ(button.rotation(), 10);
  EXPECT_EQ(button.scale(), core::Config::SCALE);

  button.onClick(fl::MouseEvent(fl::MouseEvent::CLICK, 0, 0));
  EXPECT_EQ(browser.opened(), std::vector<std::string>{"https://x.test/amp"});
  EXPECT_EQ(save_->data().promo, ";old;a&b=c");
  ASSERT_TRUE(testing_support::pumpUntil(run_, [&] { return service_.count("/click") == 1; }));
  const auto click = service_.received().back();
  EXPECT_EQ(click.body, "id=a%26b%3Dc&device=win_pelmor&game=vestrel");
  EXPECT_EQ(click.params, (std::multimap<std::string, std::string>{
                              {"device", "win_pelmor"}, {"game", "vestrel"}, {"id", "a&b=c"}}));
  // The clicked title is not offered again, in this run or the next.
  EXPECT_EQ(turns(*promo, 3), (std::vector<std::string>{"two", "two", "two"}));
  // A new client built from the stored opened string skips the clicked title too.
  auto next = loaderFor("a&b=c;;https://x.test/amp\ntwo;;http://x.test/two", *save_->data().promo);
  EXPECT_EQ(turns(*next, 2), (std::vector<std::string>{"two", "two"}));
}

// The button is destroyed before its loader is ready, and the loader must still reach READY
// without reaching the freed button.
TEST_F(PromoServiceTest, ButtonOutlivedByItsClientIsNotCalledBack) {
  auto promo = loaderFor(kThree);
  auto button = std::make_unique<PromoButton>(
      nullptr, ItemDef{.type = ItemKind::PROMO_BUTTON, .id = "promobtn", .visible = false}, "en",
      promo);
  button.reset();
  ASSERT_TRUE(testing_support::pumpUntil(run_, [&] { return promo->state() == State::READY; }));
}

// At 5 degrees a frame from 10, the angle falls to -10 and turns back, giving 5, 0, -5, -10, then
// up again. A button built without a loader fails init and opens nothing when clicked.
TEST_F(PromoServiceTest, ButtonSwingsBetweenTenDegreesEitherWayAndStaysBlankWithoutAClient) {
  auto promo = loaderFor("");
  PromoButton button(nullptr, ItemDef{.type = ItemKind::PROMO_BUTTON, .id = "promobtn"}, "en",
                     promo);
  core::Param p;
  p.init(250, 0, 0);  // 5 degrees a frame
  std::vector<double> angles;
  for (int i = 0; i < 10; ++i) {
    button.update(p);
    angles.push_back(button.rotation());
  }
  EXPECT_EQ(angles, (std::vector<double>{5, 0, -5, -10, -5, 0, 5, 10, 5, 0}));

  testing_support::StubUrlOpener browser;
  PromoButton blank(nullptr, ItemDef{.type = ItemKind::PROMO_BUTTON, .id = "promobtn"}, "en",
                    nullptr);
  EXPECT_FALSE(blank.init());
  blank.onClick(fl::MouseEvent(fl::MouseEvent::CLICK, 0, 0));
  EXPECT_TRUE(browser.opened().empty());
}

}  // namespace
}  // namespace tavrin::online

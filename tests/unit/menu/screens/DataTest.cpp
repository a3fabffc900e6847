/*
 * Checks the menu's screen table, held by Data, against what the widgets and ActionTable expect.
 * It covers the fourteen screens and their item counts in order, records shared between paired
 * screens, the rules each record must meet to be built, exact texts in chosen languages, how-to
 * placeholders, that every action, button and Escape leads to a screen of the table, and the swipe
 * bits of lists. The helpers report a failure rather than crash when a screen or item is missing.
 */
#include "menu/screens/Data.h"

#include "menu/screens/ActionTable.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/Languages.h"

namespace tavrin::menu {
namespace {

// Returns the screen's items, or an empty static list after a failure is logged. A missing screen
// therefore fails its test without dereferencing null.
const Data::Records& screenOf(const Data& data, std::string_view name) {
  static const Data::Records none;
  const Screen* found = data.screen(name);
  EXPECT_NE(found, nullptr) << name;
  return found ? found->items : none;
}

// Searches one screen's items by id. With no match it adds a failure and returns a default
// ItemDef, so callers can go on reading fields.
const ItemDef& item(const Data& data, std::string_view screen, std::string_view id) {
  for (const Data::Record& r : screenOf(data, screen))
    if (r->id == id) return *r;
  ADD_FAILURE() << screen << " has no item " << id;
  static const ItemDef none;
  return none;
}

bool isText(const ItemDef& r) {
  return r.type == ItemKind::STATIC_TEXT || r.type == ItemKind::INPUT_TEXT;
}

// The size check rules out extra language codes, and the loop rules out missing ones; together
// they require exactly the set in LANGUAGES.
void expectEveryLanguage(const ItemDef& r, const std::string& where) {
  EXPECT_EQ(r.texts.size(), tavrin::core::LANGUAGES.size()) << where;
  for (const std::string_view code : tavrin::core::LANGUAGES)
    EXPECT_TRUE(r.texts.contains(std::string(code))) << where << " lacks " << code;
}

TEST(Data, DefinesTheFourteenScreensInOrderWithTheirItemCounts) {
  const Data data;
  const std::vector<std::pair<std::string, std::size_t>> table = {{"intro", 1},
                                                                  {"lang", 6},
                                                                  {"main", 10},
                                                                  {"themes", 9},
                                                                  {"emh", 3},
                                                                  {"play", 11},
                                                                  {"game", 6},
                                                                  {"exit", 4},
                                                                  {"settings_main", 16},
                                                                  {"settings_game", 16},
                                                                  {"leaderboard_play", 10},
                                                                  {"leaderboard_main", 10},
                                                                  {"about", 3},
                                                                  {"theend", 10}};
  std::vector<std::string> names;
  for (const auto& [name, count] : table) {
    names.push_back(name);
    EXPECT_EQ(screenOf(data, name).size(), count) << name;
  }
  // names() must list the screens in the table's order. Lookups of an unknown name, or of the
  // empty string, return null.
  EXPECT_EQ(data.names(), names);
  EXPECT_EQ(data.screen("options"), nullptr);
  EXPECT_EQ(data.screen(""), nullptr);
}

TEST(Data, ScreensThatDifferInTheirBackButtonShareEveryOtherRecord) {
  const Data data;
  struct Pair {
    std::string first, second;
    std::size_t shared;
    std::optional<std::string> firstBack, secondBack;
  };
  // The settings screens share 15 records and differ only in their back button's action. The
  // leaderboard screens share 9, and the second one's back button has no action.
  for (const Pair& p : {Pair{"settings_main", "settings_game", 15, "save_main", "save_resume"},
                        Pair{"leaderboard_play", "leaderboard_main", 9, "play", std::nullopt}}) {
    const Data::Records& a = screenOf(data, p.first);
    const Data::Records& b = screenOf(data, p.second);
    ASSERT_EQ(a.size(), p.shared + 1);
    ASSERT_EQ(b.size(), p.shared + 1);
    // This compares the Record handles themselves, so each shared entry must be one and the same
    // object on both screens, not merely an equal copy.
    for (std::size_t i = 0; i < p.shared; ++i) EXPECT_EQ(a[i], b[i]) << p.first << " " << i;
    // Two separate back buttons, one place, their own actions.
    EXPECT_NE(a.back(), b.back());
    for (const auto& [back, action] :
         {std::pair{a.back(), p.firstBack}, {b.back(), p.secondBack}}) {
      EXPECT_EQ(back->id, "back");
      EXPECT_EQ(back->type, ItemKind::BUTTON);
      EXPECT_DOUBLE_EQ(back->x, 0.06);
      EXPECT_DOUBLE_EQ(back->y, 0.9);
      EXPECT_EQ(back->delay, 0);
      EXPECT_EQ(back->action, action);
    }
  }
  // The two "yes" buttons of the exit and end screens are separate records.
  EXPECT_NE(&item(data, "exit", "yes"), &item(data, "theend", "yes"));
}

// The rules the widgets rely on, over the whole table: every record makes an item with a name
// unique on its screen; a parent is a swiper defined earlier; every text carries all six
// languages; titles are hidden captions of their own button.
TEST(Data, EveryRecordIsOneTheWidgetsCanBuild) {
  // titles collects every title object across the table, and seen every record already checked. A
  // record shared by two screens is checked once, while one title used by two records fails.
  const Data data;
  std::set<const ItemDef*> titles;
  std::set<const ItemDef*> seen;
  for (const std::string& name : data.names()) {
    std::set<std::string> ids;
    std::set<std::string> swipers;
    for (const Data::Record& r : screenOf(data, name)) {
      const std::string where = name + "/" + r->id;
      // A record with no kind stops the screen's check, since the checks below branch on the kind.
      ASSERT_TRUE(r->type) << where;
      EXPECT_FALSE(r->id.empty()) << where;
      EXPECT_TRUE(ids.insert(r->id).second) << where << " twice";
      if (r->type == ItemKind::SWIPER) swipers.insert(r->id);
      // Swipers are gathered as the loop goes, so a parent must name a swiper that comes earlier
      // on the same screen.
      if (r->parent) {
        EXPECT_TRUE(swipers.contains(*r->parent)) << where;
      }
      if (isText(*r)) {
        EXPECT_GT(r->width, 0) << where;
        EXPECT_TRUE(r->align) << where;
        expectEveryLanguage(*r, where);
      } else {
        EXPECT_TRUE(r->texts.empty()) << where;
      }
      if (r->title && seen.insert(r.get()).second) {
        const ItemDef& t = *r->title;
        EXPECT_TRUE(titles.insert(&t).second) << where << ": a title shared between buttons";
        // A title must have no kind, id or size of its own. It starts hidden, as white bold
        // centred text with a black outline.
        EXPECT_FALSE(t.type) << where;
        EXPECT_TRUE(t.id.empty()) << where;
        EXPECT_FALSE(t.size) << where;
        EXPECT_EQ(t.visible, false) << where;
        EXPECT_EQ(t.color, 0xFFFFFFu) << where;
        EXPECT_TRUE(t.bold) << where;
        EXPECT_EQ(t.align, "center") << where;
        EXPECT_EQ(t.outline, 0x000000u) << where;
        expectEveryLanguage(t, where + " title");
      }
    }
  }
  EXPECT_EQ(titles.size(), 6 + 3 + 7 + 2 + 3 + 1);  // lang, main, themes, emh, settings, about
}

TEST(Data, KeepsTheTextsLetterForLetter) {
  const Data data;
  struct Case {
    std::string screen, id, lang, text;
    bool title = false;
  };
  // Cases with title set check the button's caption instead of the item. The escaped code points
  // keep look-alike letters from other scripts exact.
  const Case cases[] = {
      {"main", "classic", "fr", "\u0421lassique", true},  // a Cyrillic capital Es, as written
      {"main", "time", "by", "На час", true},
      {"emh", "medium", "en", "Hard", true},
      {"lang", "bel", "de", "БЕЛ", true},
      {"theend", "curbest", "by", "Вашы ачк\u0069:"},  // a Latin i
      {"theend", "saving", "es", "Enviando su puntación:"},
      {"leaderboard_play", "loading", "es", "Cargando clasificaci\u00f3n\u2026"},
      {"exit", "really", "en",
       "Are you sure, you want to exit to main menu?\n\nYour progress will be saved."},
      {"play", "score", "ru", "[cs]\n[bs]"},
      {"about", "tavrin", "ru", "Разработчик:\nTavrin Games", true},
      {"about", "vestrel", "fr", "v1.0.22"},
      {"game", "score", "de", "000000"},
  };
  for (const Case& c : cases) {
    const ItemDef& found = item(data, c.screen, c.id);
    // For an item without a title this gives null, and the assert stops that case.
    const ItemDef* r = c.title ? found.title.get() : &found;
    ASSERT_NE(r, nullptr) << c.id;
    EXPECT_EQ(r->textIn(c.lang), c.text) << c.screen << "/" << c.id << " " << c.lang;
  }
}

TEST(Data, HowToTextsTellTheChosenLineLengthInEveryLanguage) {
  const Data data;
  // Each how-to text must keep its [bc] placeholder in every language.
  for (const char* id : {"howto1", "howto2", "howto3"}) {
    const ItemDef& r = item(data, "play", id);
    for (const std::string_view code : tavrin::core::LANGUAGES)
      EXPECT_NE(r.textIn(std::string(code)).find("[bc]"), std::string::npos) << id << " " << code;
  }
  EXPECT_EQ(item(data, "play", "howto1").textIn("es"),
            "El objetivo del juego es eliminar las bolas formando líneas (horizontal, vertical o "
            "diagonal) de [bc] bolas o más del mismo color. Se juega turno por turno.");
  // French, Russian and Belarusian say the same for every mode.
  for (const char* code : {"fr", "ru", "by"})
    EXPECT_EQ(item(data, "play", "howto1").textIn(code), item(data, "play", "howto3").textIn(code));
}

// Every way a screen leads on ends on a screen of the table: the rows of the actions, the
// buttons' own actions (a word no row holds names a screen) and Escape.
TEST(Data, EveryActionAndEveryEscapeLeadsToAScreenOfTheTable) {
  const Data data;
  // A word found in a row leads on if the row has no next screen or names a real one. A word in no
  // row must itself be a screen name.
  const auto leadsSomewhere = [&data](const std::string& action) {
    const Action* row = ActionTable::find(action);
    if (!row) return data.screen(action) != nullptr;
    return !row->next || data.screen(*row->next) != nullptr;
  };
  // Each row needs at least one word, and its next screen must exist. find must return this very
  // row for each of its words, so no word maps to two rows.
  for (const Action& row : ActionTable::rows()) {
    ASSERT_FALSE(row.words.empty());
    if (row.next) {
      EXPECT_NE(data.screen(*row.next), nullptr) << row.words.front();
    }
    for (const std::string_view word : row.words)
      EXPECT_EQ(ActionTable::find(word), &row) << word << " is in two rows";
  }
  std::size_t escapes = 0;
  for (const std::string& name : data.names()) {
    const Screen& screen = *data.screen(name);
    for (const Data::Record& r : screen.items) {
      // Only the three button kinds carry a click action to check.
      if (r->type == ItemKind::BUTTON || r->type == ItemKind::SWAP_BUTTON ||
          r->type == ItemKind::GROUP_BUTTON) {
        EXPECT_TRUE(leadsSomewhere(r->clickAction())) << name << "/" << r->id;
      }
    }
    // Screens without an escape button are skipped. For the rest, the button must be an item of
    // the screen and its escape action must lead somewhere.
    if (!screen.escapeButton) continue;
    ++escapes;
    ASSERT_NE(screen.item(*screen.escapeButton), nullptr) << name;
    EXPECT_TRUE(leadsSomewhere(*screen.escapeAction())) << name;
  }
  EXPECT_EQ(escapes, data.names().size() - 3);  // not on the intro, the languages, the question
}

// The bits that remember which swipe hints were shown: one of its own for every kind of list.
TEST(Data, EveryListHasItsOwnSwipeBit) {
  const Data data;
  std::set<int> bits;
  for (const std::string& name : data.names()) {
    for (const Data::Record& r : screenOf(data, name)) {
      // Only swipers and leaderboards carry a swipe bit. It must be a single set bit: x & (x − 1)
      // clears the lowest set bit, so 2 & 1 = 0 passes while 3 & 2 = 2 fails.
      if (r->type != ItemKind::SWIPER && r->type != ItemKind::LEADERBOARD) continue;
      EXPECT_GT(r->swipe, 0) << name;
      EXPECT_EQ(r->swipe & (r->swipe - 1), 0) << name << ": not a single bit";
      bits.insert(r->swipe);
    }
  }
  // Across all lists only bits 1 and 2 appear, so lists of the same kind share their bit.
  EXPECT_EQ(bits, (std::set<int>{1, 2}));
}

}  // namespace
}  // namespace tavrin::menu

/*
 * Builds the fixed table of menu screens. Each screen is a list of item records (buttons, labels,
 * swipers, a leaderboard, a text field) with positions and sizes given as fractions of the screen,
 * pop-in delays in milliseconds, and texts keyed by language code. Small builders (texts, label,
 * wrapped, hidden, caption, titledButton, backButton) compose ItemDef values, and one function per
 * screen returns its Records. The Data constructor registers each list with its Escape button id
 * and hook through add, which fills both the name-ordered list and the lookup map. The settings
 * and leaderboard pairs copy one vector of shared records and append different back buttons, so
 * paired screens hold the same record objects.
 */
#include "menu/screens/Data.h"

#include <utility>

#include "game/store/SaveData.h"
#include "menu/screens/ScreenName.h"

namespace tavrin::menu {

namespace {

using Record = Data::Record;
using Records = Data::Records;
using Texts = ItemDef::Texts;

// The ids of the buttons that lead back, and out of a game or the program.
constexpr const char* kBack = "back";
// The exit screen builds its button with the literal id "non", the same string as this constant;
// Escape on the main and game screens names this id.
constexpr const char* kQuit = "non";

// The arguments go in the fixed order en, de, fr, es, ru, by, and these keys are the same codes
// the language screen's buttons carry as actions. Each string is taken by value and moved into its
// entry.
Texts texts(std::string en, std::string de, std::string fr, std::string es, std::string ru,
            std::string by) {
  return {{"en", std::move(en)}, {"de", std::move(de)}, {"fr", std::move(fr)},
          {"es", std::move(es)}, {"ru", std::move(ru)}, {"by", std::move(by)}};
}

// Copies the one text into all six entries. Used for numbers, placeholders like "[cs]", empty
// fields and titles that read alike everywhere.
Texts everyLanguage(const std::string& text) { return texts(text, text, text, text, text, text); }

// Freezes the def in a shared const object. After this the def cannot change through the record,
// which is what lets several screens hold the same record.
Record record(ItemDef def) { return std::make_shared<const ItemDef>(std::move(def)); }

// A text of the menu screens: white glyphs in a black glow, letting clicks through.
ItemDef label(std::string id, double x, double y, int delay, double width, double size,
              std::string align, Texts labelTexts) {
  // Fields not named here keep ItemDef's defaults. Designated initializers must follow ItemDef's
  // member declaration order, so a new field has to be inserted in that order.
  return {.type = ItemKind::STATIC_TEXT,
          .id = std::move(id),
          .x = x,
          .y = y,
          .delay = delay,
          .width = width,
          .size = size,
          .color = 0xFFFFFF,
          .align = std::move(align),
          .outline = 0x000000,
          .texts = std::move(labelTexts)};
}

// The text wrapped at its box's width, in a box `height` of the screen high (none: one line).
ItemDef wrapped(ItemDef def, std::optional<double> height) {
  // With no height the box is a single line, yet multiline is still set; the height alone tells
  // the two cases apart.
  def.height = height;
  def.multiline = true;
  return def;
}

// Built hidden: a screen hook or an action shows it when it applies.
ItemDef hidden(ItemDef def) {
  // Only sets the flag. leaderboardShared later clears it with reset() for the one label that must
  // show at once.
  def.visible = false;
  return def;
}

// The caption under a button: white, bold, centred, with a black glow. It is built hidden, as
// its button shows it once popped in. Each button gets its own record, as the button writes its
// id into it.
std::shared_ptr<ItemDef> caption(Texts captionTexts) {
  // Unlike record(), this returns a mutable pointer. That lets about() adjust the credit's height
  // and wrapping before handing it over, and lets the button write its id. Position and width are
  // zero and the id is left at its default.
  return std::make_shared<ItemDef>(ItemDef{.x = 0,
                                           .y = 0,
                                           .visible = false,
                                           .width = 0,
                                           .color = 0xFFFFFF,
                                           .bold = true,
                                           .align = "center",
                                           .outline = 0x000000,
                                           .texts = std::move(captionTexts)});
}

// A push button with its caption under it.
ItemDef titledButton(std::string id, double x, double y, int delay, Texts title) {
  // A fresh caption is made on each call, so no two buttons share one. A button record that two
  // screens share, as in the settings pair, still shares its caption.
  return {.type = ItemKind::BUTTON,
          .id = std::move(id),
          .x = x,
          .y = y,
          .delay = delay,
          .title = caption(std::move(title))};
}

// The button in the bottom-left corner that leaves a screen; without an action it acts as "back".
Record backButton(int delay, std::optional<std::string_view> action) {
  // The string_view action is copied into an owned string, since the record outlives the caller's
  // view. For example, themes passes screen::MAIN, theEnd passes "yes" and the leaderboard pair
  // passes nullopt. The position 0.06, 0.9 is the same spot the main screen's settings button and
  // the game's quit button use.
  return record({.type = ItemKind::BUTTON,
                 .id = kBack,
                 .x = 0.06,
                 .y = 0.9,
                 .delay = delay,
                 .action = action ? std::optional<std::string>(*action) : std::nullopt});
}

// A single centred button with no delay; the constructor gives this screen no Escape button.
Records intro() { return {record({.type = ItemKind::BUTTON, .id = "tavrin", .x = 0.5, .y = 0.5})}; }

// The x positions run 0.1 to 0.9 in steps of 0.16 while the delays fall from 250 to 0 in steps of
// 50, so the rightmost button ("bel" at 0.9) appears first.
Records lang() {
  // One row, brought in from right to left; the titles read the same in every language.
  const auto button = [](std::string id, double x, int delay, std::string code,
                         const std::string& title) {
    ItemDef def = titledButton(std::move(id), x, 0.5, delay, everyLanguage(title));
    // The action is the language code itself, matching a key of texts(); for example "deu" carries
    // "de".
    def.action = std::move(code);
    return record(std::move(def));
  };
  return {button("eng", 0.1, 250, "en", "ENG"),  button("deu", 0.26, 200, "de", "DEU"),
          button("fra", 0.42, 150, "fr", "FRA"), button("esp", 0.58, 100, "es", "ESP"),
          button("rus", 0.74, 50, "ru", "РУС"),  button("bel", 0.9, 0, "by", "БЕЛ")};
}

// The delays are not in screen order: "action" (450) comes after "classic" (400) and "time" (350).
// Three items carry literal actions: "resume" has "last", the quit button has "exitwin" and the
// settings button names its screen. "resume" starts hidden.
Records mainScreen() {
  return {
      record({.type = ItemKind::IMAGE, .id = "title", .x = 0.5, .y = 0.15}),
      // The French caption starts with the Cyrillic capital Es, which looks like C.
      record(titledButton(
          "classic", 0.2, 0.5, 400,
          texts("Classic", "Klassisch", "Сlassique", "Clásico", "Классическая", "Класічная"))),
      record(titledButton("action", 0.5, 0.5, 450,
                          texts("Action", "Action", "Arcade", "Acción", "Аркада", "Аркада"))),
      record(titledButton("time", 0.8, 0.5, 350,
                          texts("Time Attack", "Time Attack", "Time Attack", "Tiempo de Ataque",
                                "На время", "На час"))),
      record({.type = ItemKind::BUTTON,
              .id = "settings",
              .x = 0.06,
              .y = 0.9,
              .delay = 150,
              .action = std::string(screen::SETTINGS_MAIN)}),
      record(
          {.type = ItemKind::SWAP_BUTTON, .id = "soundmusic", .x = 0.17, .y = 0.9, .delay = 200}),
      record({.type = ItemKind::BUTTON, .id = "lang", .x = 0.28, .y = 0.9, .delay = 250}),
      record({.type = ItemKind::BUTTON, .id = "about", .x = 0.94, .y = 0.9, .delay = 100}),
      record({.type = ItemKind::BUTTON,
              .id = "resume",
              .x = 0.06,
              .y = 0.1,
              .delay = 300,
              .visible = false,
              .action = "last"}),
      record({.type = ItemKind::BUTTON,
              .id = kQuit,
              .x = 0.94,
              .y = 0.1,
              .delay = 150,
              .action = "exitwin"}),
  };
}

// The buttons step 0.3 apart, from 0.2 to 2.0. Only the first three (0.2, 0.5 and 0.8) lie within
// the swiper's width of 1, so the rest are reached by swiping. Delays fall from 350 to 50 as x
// grows.
Records themes() {
  // The colour buttons lie in the swiper's content, which is wider than the screen.
  const auto colour = [](std::string id, double x, int delay, Texts title) {
    ItemDef def = titledButton(std::move(id), x, 0.25, delay, std::move(title));
    // Must equal the swiper's id below, which is how each colour button is placed in the swiper's
    // content.
    def.parent = "themes";
    return record(std::move(def));
  };
  return {
      record({.type = ItemKind::SWIPER,
              .id = "themes",
              .x = 0,
              .y = 0.2,
              .width = 1,
              .height = 0.6,
              .dir = 1,
              .swipe = 1,
              .mask = 0}),
      colour("purple", 0.2, 350,
             texts("Purple", "Lila", "Pourpre", "Morado", "Фиолетовый", "Фіялетавы")),
      colour("blue", 0.5, 300, texts("Blue", "Blau", "Bleu", "Azul", "Синий", "Сіні")),
      colour("cyan", 0.8, 250, texts("Cyan", "Cyan", "Cyan", "Cian", "Голубой", "Блакітны")),
      colour("green", 1.1, 200, texts("Green", "Grün", "Vert", "Verde", "Зеленый", "Зялёны")),
      colour("yellow", 1.4, 150, texts("Yellow", "Gelb", "Jaune", "Amarillo", "Жёлтый", "Жоўты")),
      colour("orange", 1.7, 100,
             texts("Orange", "Orange", "Orange", "Naranja", "Оранжевый", "Памяранцавы")),
      colour("red", 2, 50, texts("Red", "Rot", "Rouge", "Rojo", "Красный", "Чырвоны")),
      backButton(0, screen::MAIN),
  };
}

// Two buttons centred on 0.5 at 0.35 and 0.65. Their back button names the themes screen.
Records emh() {
  return {
      record(titledButton("easy", 0.35, 0.45, 100,
                          texts("Easy", "Leicht", "Facile", "Fácil", "Легко", "Лёгка"))),
      record(titledButton("medium", 0.65, 0.45, 50,
                          texts("Hard", "Schwer", "Difficile", "Difícil", "Сложно", "Складана"))),
      backButton(0, screen::THEMES),
  };
}

Records play() {
  // The how-to texts share their opening, which is all the French, Russian and Belarusian ones
  // say; "[bc]" becomes the chosen line length.
  const std::string goalEn =
      "The goal is to remove balls by forming lines (horizontal, vertical or diagonal) of [bc]+ "
      "balls of the same colour. ";
  // goalEn, goalDe and goalEs end in a space so that howTo can append a sentence. goalFr, goalRu
  // and goalBy have no trailing space, because they are used alone.
  const std::string goalDe =
      "Das Ziel ist es, die Kugeln auf dem Spielfeld zu entfernen, indem horizontal, vertikal "
      "oder diagonal Linien mit [bc]+ Kugeln der gleichen Farbe gebildet werden. ";
  const std::string goalFr =
      "Le but est d'éliminer les boules par des lignes de formage (horizontales, verticales ou "
      "diagonales) de [bc]+ boules de la même couleur.";
  const std::string goalEs =
      "El objetivo del juego es eliminar las bolas formando líneas (horizontal, vertical o "
      "diagonal) de [bc] bolas o más del mismo color. ";
  const std::string goalRu =
      "Цель игры - убрать шары, составляя из них линии (горизонтально, вертикально или по "
      "диагонали) по [bc]+ шара одинакового цвета.";
  const std::string goalBy =
      "Мэта гульні - прыбраць шары, складаючы з іх лініі (гарызантальнае, вертыкальнае ці па "
      "дыяганалі) па [bc]+ шара аднолькавага колеру.";
  // Captures the goal strings by reference; it is called only inside play(), while they exist. For
  // example, howto1's English is goalEn followed by "Game is played turn by turn.", while its
  // French is goalFr unchanged. All three how-to labels share the spot 0.01, 0.05 and start
  // hidden.
  const auto howTo = [&](std::string id, const std::string& en, const std::string& de,
                         const std::string& es) {
    return record(
        hidden(wrapped(label(std::move(id), 0.01, 0.05, 0, 0.98, 30, "center",
                             texts(goalEn + en, goalDe + de, goalFr, goalEs + es, goalRu, goalBy)),
                       0.35)));
  };
  // The two score labels are hidden at the same height, 0.09, and split one line between them. The
  // right-aligned captions run from x 0.03 to 0.52 and the values start at 0.54, so the two meet
  // with a 0.02 gap.
  const auto scoreLines = [](std::string id, double x, double width, std::string align,
                             Texts lines) {
    return record(hidden(wrapped(
        label(std::move(id), x, 0.09, 0, width, 32, std::move(align), std::move(lines)), 0.24)));
  };
  return {
      scoreLines("curbest", 0.03, 0.49, "right",
                 texts("Current Score:\nBest score:", "Aktuelle Punktzahl:\nBeste Punktzahl:",
                       "Score actuel:\nMeilleur score:", "Puntaje Actual:\nMejor puntaje:",
                       "Текущий рез-т:\nЛучший рез-т:", "Бягучы вынік:\nЛепшы вынік:")),
      scoreLines("score", 0.54, 0.3, "left", everyLanguage("[cs]\n[bs]")),
      howTo("howto1", "Game is played turn by turn.", "Das Spiel ist Rundenbasierend.",
            "Se juega turno por turno."),
      howTo("howto2", "New balls appear by timer.",
            "Neue Kugeln erscheinen nach einer bestimmten Zeit.",
            "Nuevas bolas aparecen por temporizador."),
      howTo("howto3", "Don't let bottle to become empty.",
            "Lass die Flasche auf keinen Fall leer werden.", "No deje que la botella se vacíe."),
      record({.type = ItemKind::BUTTON,
              .id = "leaderboard",
              .x = 0.85,
              .y = 0.15,
              .delay = 50,
              .visible = false,
              .action = std::string(screen::LEADERBOARD_PLAY)}),
      record(hidden(wrapped(
          label("resume", 0.09, 0.37, 0, 0.6, 32, "right",
                texts("Resume saved game", "Spiel fortsetzen", "Continuer le jeu",
                      "Reanudar partida guardada.", "Продолжить игру", "Працягнуць гульню")),
          std::nullopt))),
      record({.type = ItemKind::BUTTON,
              .id = "continue",
              .x = 0.85,
              .y = 0.4,
              .delay = 50,
              .visible = false}),
      record({.type = ItemKind::HELP, .id = "help", .x = 0.4, .y = 0.63, .delay = 50}),
      record({.type = ItemKind::BUTTON,
              .id = "play",
              .x = 0.85,
              .y = 0.77,
              .delay = 150,
              .action = "new"}),
      backButton(100, screen::EMH),
  };
}

// The multiplier label takes the level label's position and width (0.1, 0.6, width 0.2), so the
// two overlap when both are shown.
Records game() {
  // The score display: one line each, no height; the multiplier starts hidden over the level.
  ItemDef multi = hidden(label("multi", 0.1, 0.6, 0, 0.2, 48, "center", everyLanguage("x")));
  // Set explicitly because label() does not go through wrapped(). The score and level labels are
  // wrapped with no height instead.
  multi.multiline = false;
  return {
      record({.type = ItemKind::BUTTON, .id = kQuit, .x = 0.06, .y = 0.9, .action = "exit"}),
      record({.type = ItemKind::BUTTON,
              .id = "settings",
              .x = 0.17,
              .y = 0.9,
              .delay = 50,
              .action = std::string(screen::SETTINGS_GAME)}),
      record({.type = ItemKind::BUTTON, .id = "undo", .x = 0.28, .y = 0.9, .delay = 100}),
      record(wrapped(label("score", 0.2, 0.1, 150, 0.4, 48, "center", everyLanguage("000000")),
                     std::nullopt)),
      record(wrapped(label("level", 0.1, 0.6, 150, 0.2, 40, "center", everyLanguage("x1")),
                     std::nullopt)),
      record(std::move(multi)),
  };
}

// The three buttons carry no actions, and the constructor gives this screen no Escape button.
Records exitScreen() {
  return {
      record(
          wrapped(label("really", 0.1, 0.2, 0, 0.8, 30, "center",
                        texts("Are you sure, you want to exit to main menu?\n\nYour progress will "
                              "be saved.",
                              "Bist du sicher, dass du zum Hauptmenü zurückkehren willst?\n\nDein "
                              "Fortschritt wird gespeichert.",
                              "Voulez-vous retourner au menu principal?\n\nVotre jeu sera "
                              "sauvegardée.",
                              "¿Está seguro que quiere salir al menú principal?\n\nSe guardará su "
                              "progreso.",
                              "Вы действительно хотите выйти в главное меню?\n\nВаша игра будет "
                              "сохранена.",
                              "Вы сапраўды жадаеце выйсці ў галоўнае меню?\n\nВаша гульня будзе "
                              "захавана.")),
                  0.35)),
      record({.type = ItemKind::BUTTON, .id = "yes", .x = 0.3, .y = 0.7, .delay = 150}),
      record({.type = ItemKind::BUTTON, .id = "non", .x = 0.5, .y = 0.7, .delay = 50}),
      record({.type = ItemKind::BUTTON, .id = "restart", .x = 0.7, .y = 0.7, .delay = 100}),
  };
}

// The fifteen records both settings screens show.
Records settingsShared() {
  // All three style buttons join the group "balls", and the first button's id is also "balls".
  const auto style = [](std::string id, double x, int delay, Texts title) {
    ItemDef def = titledButton(std::move(id), x, 0.25, delay, std::move(title));
    def.type = ItemKind::GROUP_BUTTON;
    def.group = "balls";
    return record(std::move(def));
  };
  // The count is 3 style buttons, plus 2 rows of one switch and 5 steps each: 3 + 2 × 6 = 15.
  Records records{
      style("balls", 0.2, 400,
            texts("Stones", "Steine", "Noyaux", "Piedras", "Камушки", "Каменьчыкі")),
      style("carved", 0.5, 450,
            texts("Symbols", "Symbole", "Symboles", "Símbolos", "Символы", "Знакі")),
      style("gems", 0.8, 350,
            texts("Gems", "Edelsteine", "Gemmes", "Gemas", "Кристалы", "Крышталі")),
  };
  // A switch and its five volume steps, at growing distances, 50 ms apart.
  const auto addSwitchRow = [&records](const std::string& kind, double y) {
    records.push_back(
        record({.type = ItemKind::SWAP_BUTTON, .id = kind, .x = 0.25, .y = y, .delay = 50}));
    // The switch itself comes in at 50, and its steps at 100, 150, 200, 250 and 300.
    int delay = 100;
    int step = 1;
    // The gaps between steps are 0.08, 0.09, 0.10 and 0.11.
    for (const double x : {0.35, 0.43, 0.52, 0.62, 0.73}) {
      // The post-increment makes the ids "sound1" to "sound5" and "music1" to "music5". The group
      // is the row's kind, so each row's steps form their own group.
      records.push_back(record({.type = ItemKind::GROUP_BUTTON,
                                .id = kind + std::to_string(step++),
                                .x = x,
                                .y = y,
                                .delay = delay,
                                .group = kind}));
      delay += 50;
    }
  };
  addSwitchRow("sound", 0.65);
  addSwitchRow("music", 0.85);
  return records;
}

// A state text over a list or a submission; the texts of one screen share a spot and start
// hidden, at most one is shown at a time.
ItemDef stateText(std::string id, double x, double y, int delay, double width, bool message,
                  Texts stateTexts) {
  // Every state text is centred at size 30. Only the sentence-long messages get the 0.5-high
  // wrapped box; short ones stay single boxes.
  ItemDef def =
      hidden(label(std::move(id), x, y, delay, width, 30, "center", std::move(stateTexts)));
  // A sentence or two: wrapped in a taller box.
  if (message) def = wrapped(std::move(def), 0.5);
  return def;
}

// The nine records both leaderboard screens show.
Records leaderboardShared() {
  // Only "today" starts selected. The four ranges step 0.18 down from y 0.1, with delays from 50
  // to 200, all in the group "list", which is also the leaderboard's id.
  const auto range = [](std::string id, double y, int delay, bool selected) {
    return record({.type = ItemKind::GROUP_BUTTON,
                   .id = std::move(id),
                   .x = 0.06,
                   .y = y,
                   .delay = delay,
                   .group = "list",
                   .select = selected});
  };
  ItemDef loading =
      stateText("loading", 0.15, 0.1, 250, 0.8, false,
                texts("Loading leaderboard...", "Bestenliste wird geladen...",
                      "Chargement des points élevés ...", "Cargando clasificación…",
                      "Загрузка таблицы рекордов...", "Загрузка табліцы рэкордаў..."));
  // Reset rather than set to true, so the record carries no visibility flag of its own.
  loading.visible.reset();  // shown while the first list loads
  return {
      range("today", 0.1, 50, true),
      range("last7days", 0.28, 100, false),
      range("last30days", 0.46, 150, false),
      range("alltime", 0.64, 200, false),
      record({.type = ItemKind::LEADERBOARD,
              .id = "list",
              .x = 0.15,
              .y = 0,
              .delay = 250,
              .width = 0.85,
              .height = 1,
              .dir = 2,
              .swipe = 2,
              .back = 0x000000,
              .mask = 0}),
      record(std::move(loading)),
      record(stateText(
          "noscore", 0.15, 0.1, 0, 0.8, false,
          texts("No score available.", "Keine Punktzahl verfügbar.", "Pas des points disponible.",
                "Puntaje no disponible.", "Нет сохранённых очков.", "Няма захаваных ачкоў."))),
      record(stateText("problemInet", 0.15, 0.1, 0, 0.8, true,
                       texts("Can't load leaderboard, check your internet connection and try again "
                             "later.",
                             "Bestenliste kann nicht geladen werden, bitte überprüfe deine "
                             "Internetverbindung und versuche es Später noch einmal.",
                             "Impossible de charger des points élevés, vérifiez votre connexion "
                             "Internet et essayez plus tard.",
                             "No se puede cargar la tabla de posiciones, compruebe la conexión a "
                             "Internet y vuelva a intentarlo más tarde.",
                             "Не удаётся загрузить таблицу рекордов, проверьте своё интернет "
                             "соединение и попробуйте в другой раз.",
                             "Не атрымоўваецца загрузіць табліцу рэкордаў, праверце сваё інтэрнэт "
                             "злучэнне і паспрабуйце ў іншы раз."))),
      record(
          stateText("problemServer", 0.15, 0.1, 0, 0.8, true,
                    texts("Can't load leaderboard, there is a problem with the server, please try "
                          "again later.",
                          "Bestenliste kann nicht geladen werden, es besteht ein Problem mit dem "
                          "Server, bitte versuche es später noch einmal.",
                          "Impossible de charger des points élevés, il ya un problème avec le "
                          "serveur, veuillez réessayer plus tard.",
                          "No se puede cargar la tabla de posiciones, hay un problema con el "
                          "servidor, por favor intente de nuevo más tarde.",
                          "Не удаётся загрузить таблицу рекордов, проблема с сервером, пожалуйста "
                          "попробуйте позже.",
                          "Не атрымоўваецца загрузіць табліцу рэкордаў, праблема з серверам, калі "
                          "ласка паспрабуйце пазней."))),
  };
}

// The credit is turned into a 0.3-high wrapped caption before being moved into the button.
Records about() {
  auto credit = caption(texts("Developed by\nTavrin Games", "Entwickelt von\nTavrin Games",
                              "Développé par\nTavrin Games", "Desarrollado por\nTavrin Games",
                              "Разработчик:\nTavrin Games", "Распрацоўшчык:\nTavrin Games"));
  credit->height = 0.3;
  credit->multiline = true;
  return {
      // A little short of the screen's edge, which would crowd the glow.
      record(label("vestrel", 0.69, 0, 250, 0.3, 20, "right", everyLanguage("v1.0.22"))),
      record({.type = ItemKind::BUTTON,
              .id = "tavrin",
              .x = 0.5,
              .y = 0.35,
              .title = std::move(credit)}),
      backButton(300, screen::MAIN),
  };
}

// Both result labels sit at y 0.03 with delay 50. "curbest" ends at 0.50 and "score" starts at
// 0.57.
Records theEnd() {
  const auto result = [](std::string id, double x, double width, std::string align,
                         Texts resultTexts) {
    // High enough that the tail of a capital Y clears the line below.
    return record(wrapped(
        label(std::move(id), x, 0.03, 50, width, 48, std::move(align), std::move(resultTexts)),
        std::nullopt));
  };
  return {
      // The Belarusian label ends in a Latin i.
      result("curbest", 0.01, 0.49, "right",
             texts("You scored:", "Deine punktzahl:", "Votre points:", "Su puntaje:", "Ваши очки:",
                   "Вашы ачкi:")),
      result("score", 0.57, 0.35, "left", everyLanguage("")),
      record(
          wrapped(label("enter", 0.02, 0.15, 100, 0.96, 32, "center",
                        texts("Enter your name and submit results:",
                              "Trage deinen Namen und deinen Spielstand ein:",
                              "Entrez votre nom et soumettre les rés (lettres anglais seulement):",
                              "Ingrese su nombre y presente resultados:",
                              "Введите свое имя и сохраните рез-ты (только английские буквы):",
                              "Увядзіце сваё імя і захавайце вынікі (толькі ангельскія "
                              "літары):")),
                  0.2)),
      // The one field the player types into: black on white in a black frame, no glow.
      record({.type = ItemKind::INPUT_TEXT,
              .id = "name",
              .x = 0.2,
              .y = 0.33,
              .delay = 150,
              .width = 0.5,
              .height = 0.1,
              .size = 42,
              .color = 0x000000,
              .align = "left",
              .border = 0x000000,
              .background = 0xFFFFFF,
              .length = int(game::SaveData::NAME_LENGTH),
              .texts = everyLanguage("")}),
      record({.type = ItemKind::BUTTON,
              .id = "yes",
              .x = 0.82,
              .y = 0.37,
              .delay = 150,
              .action = "submit"}),
      record(stateText("saving", 0.15, 0.2, 0, 0.7, false,
                       texts("Submitting your score...", "Spielstand wird eingetragen...",
                             "Enregistre vos points...", "Enviando su puntación:",
                             "Сохранение очков...", "Захаванне ачкоў..."))),
      record(
          stateText("problemInet", 0.15, 0.2, 0, 0.7, true,
                    texts("Can't submit your score, please check your internet connection and try "
                          "again later.",
                          "Der Spielstand kann nicht eingetragen werden, bitte überprüfe deine "
                          "Internetverbindung und versuche es Später noch einmal.",
                          "Impossible de enregistrer vos points, vérifiez votre connexion Internet "
                          "et essayez plus tard.",
                          "No se puede enviar su puntuación, compruebe su conexión a Internet y "
                          "vuelva a intentarlo más tarde.",
                          "Не удаётся сохранить ваши очки, проверьте своё интернет соединение и "
                          "попробуйте в другой раз.",
                          "Не атрымоўваецца захаваць вашы ачкі, праверце сваё інтэрнэт злучэнне і "
                          "паспрабуйце ў іншы раз."))),
      record(stateText(
          "problemServer", 0.15, 0.2, 0, 0.7, true,
          texts("Can't submit your score, there is a problem with the server, please try "
                "again later.",
                "Der Spielstand kann nicht eingetragen werden, es besteht ein Problem mit "
                "dem Server, bitte versuche es später noch einmal.",
                "Impossible de enregistrer vos points, il ya un problème avec le serveur, "
                "veuillez réessayer plus tard.",
                "No se puede enviar su puntuación, hay un problema con el servidor, por "
                "favor intente de nuevo más tarde.",
                "Не удаётся сохранить ваши очки, проблема с сервером, пожалуйста "
                "попробуйте позже.",
                "Не атрымоўваецца захаваць вашы ачкі, праблема з серверам, калі ласка "
                "паспрабуйце пазней."))),
      backButton(500, "yes"),
      record({.type = ItemKind::BUTTON, .id = "restart", .x = 0.17, .y = 0.9, .delay = 450}),
  };
}

}  // namespace

// The order of the add calls is the order names() reports. Intro, language and exit get no Escape
// button.
Data::Data() {
  // Escape stands for a screen's way back, or out of the game or the program.
  const std::string back = kBack;
  const std::string quit = kQuit;
  add(screen::INTRO, {.items = intro(), .hook = ScreenHook::INTRO});
  add(screen::LANG, {.items = lang()});
  add(screen::MAIN, {.items = mainScreen(), .escapeButton = quit, .hook = ScreenHook::MAIN});
  add(screen::THEMES, {.items = themes(), .escapeButton = back});
  add(screen::EMH, {.items = emh(), .escapeButton = back});
  add(screen::PLAY, {.items = play(), .escapeButton = back, .hook = ScreenHook::PLAY});
  add(screen::GAME, {.items = game(), .escapeButton = quit, .hook = ScreenHook::GAME});
  add(screen::EXIT, {.items = exitScreen()});

  // Screens that differ only in their back button share the other records.
  Records settings = settingsShared();
  // Copying a vector of shared pointers copies the pointers, not the items, so both screens share
  // the fifteen records. The copy must come before either back button is appended, or one screen
  // would end up with both.
  Records settingsFromGame = settings;
  settings.push_back(backButton(0, "save_main"));
  settingsFromGame.push_back(backButton(0, "save_resume"));
  add(screen::SETTINGS_MAIN,
      {.items = std::move(settings), .escapeButton = back, .hook = ScreenHook::SETTINGS});
  add(screen::SETTINGS_GAME,
      {.items = std::move(settingsFromGame), .escapeButton = back, .hook = ScreenHook::SETTINGS});

  Records leaderboard = leaderboardShared();
  Records leaderboardAfterSubmit = leaderboard;
  leaderboard.push_back(backButton(0, screen::PLAY));
  // With no action, this back button acts as "back", while the other one names the play screen.
  leaderboardAfterSubmit.push_back(backButton(0, std::nullopt));
  add(screen::LEADERBOARD_PLAY,
      {.items = std::move(leaderboard), .escapeButton = back, .hook = ScreenHook::SCORES});
  add(screen::LEADERBOARD_MAIN, {.items = std::move(leaderboardAfterSubmit),
                                 .escapeButton = back,
                                 .hook = ScreenHook::SCORES});

  add(screen::ABOUT, {.items = about(), .escapeButton = back});
  add(screen::THE_END, {.items = theEnd(), .escapeButton = back, .hook = ScreenHook::THE_END});
}

// Because the map is keyed with std::less<>, find takes the string_view directly without building
// a string. The returned pointer stays valid as long as the Data object, since add runs only in
// the constructor.
const Screen* Data::screen(std::string_view name) const {
  const auto found = menu_.find(name);
  return found == menu_.end() ? nullptr : &found->second;
}

// Each name the constructor passes is distinct. With a repeated name, emplace would keep the first
// screen while names_ would still list the name twice.
void Data::add(std::string_view name, Screen screen) {
  names_.emplace_back(name);
  menu_.emplace(std::string(name), std::move(screen));
}

}  // namespace tavrin::menu

/*
 * Runs the menu as a state machine over screens built from data records. show hides the current
 * items and queues a screen; once every item has finished hiding, the items are cleared, and the
 * next update in STATE_NONE builds the queued screen and runs its hook. Clicks are listened for
 * only after a screen finishes showing. The intro screen instead waits on its logo, plays a jingle
 * and counts down _timerIntro before the language or main screen follows.
 */
#include "menu/Menu.h"

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/SoundMan.h"
#include "core/TileMan.h"
#include "game/Game.h"
#include "game/store/Save.h"
#include "menu/Button.h"
#include "menu/GroupButton.h"
#include "menu/Help.h"
#include "menu/Image.h"
#include "menu/Leaderboard.h"
#include "menu/PromoButton.h"
#include "menu/SwapButton.h"
#include "menu/Swiper.h"
#include "platform/KeyboardEvent.h"
#include "platform/Lib.h"
#include "platform/MouseEvent.h"
#include "platform/Stage.h"

namespace tavrin::menu {

using core::Config;

namespace {

constexpr const char* kIntro = "intro";
// The item of the intro screen the intro waits on, and the jingle played under it.
constexpr const char* kLogo = core::assets::menu::LOGO;

}  // namespace

Menu::Menu(game::Game& game, std::shared_ptr<game::Save> save)
    : _game(game),
      _save(std::move(save)),
      _soundSettings(*this),
      _scoreDisplay(),
      _scoreBoard(*this),
      _scoreSubmission(*this),
      _hooks(*this),
      _actions(*this) {
  _tm = std::make_shared<core::TileMan>(Config::IMGPATH + ":" + core::assets::menu::ATLAS + "_png",
                                        core::assets::menuDescription());
  // With no items yet, the first update finds them all idle, clears them and drops to STATE_NONE,
  // and the next update builds the intro.
  show(kIntro);
  _share.init({.socialNetwork = extension::share::Share::FACEBOOK});
  if (auto* stage = fl::Lib::current().stage()) {
    _keyListener = stage->addEventListener(fl::KeyboardEvent::KEY_UP, this, [this](fl::Event& e) {
      _actions.onKeyUp(static_cast<fl::KeyboardEvent&>(e));
    });
  }
}

int Menu::update(const core::Param& p) {
  switch (_state) {
    case STATE_NONE:
      if (_showNext) {
        const std::string name = *_showNext;
        init(name);
        // The state is set before the hook, so the intro's hook can replace STATE_SHOW with
        // STATE_INTRO_SHOW.
        _state = STATE_SHOW;
        runHook(name);
        _showNext.reset();
      }
      break;
    case STATE_SHOW:
    case STATE_HIDE:
      updateItems(p);
      break;
    case STATE_INTRO_SHOW:
    case STATE_INTRO_HIDE:
      updateIntro(p);
      break;
    case STATE_INTRO_SAYIT:
      holdIntro(p);
      break;
  }
  // The help and the leaderboard run their own updates in every state.
  if (_help) _help->update(p);
  if (_lb) _lb->update(p);
  return 1;
}

void Menu::updateItems(const core::Param& p) {
  bool allIdle = true;
  for (const auto& [id, item] : _items) {
    // There is no early exit: every item advances each frame.
    if (item->update(p) == 0) allIdle = false;
  }
  if (!allIdle) return;
  if (_state == STATE_HIDE) {
    clear();
  } else {
    // The click listener exists only between a finished show and the next hide, so clicks during
    // transitions are ignored.
    _clickListener = addEventListener(fl::MouseEvent::CLICK, this, [this](fl::Event& e) {
      _actions.onClick(static_cast<fl::MouseEvent&>(e));
    });
    focusInput();
  }
  _state = STATE_NONE;
}

void Menu::focusInput() {
  fl::Stage* stage = this->stage();
  if (stage == nullptr) return;
  for (const auto& [id, item] : _items) {
    const auto text = std::dynamic_pointer_cast<Text>(item);
    // Only a visible input field takes focus, and the first one found ends the search.
    if (text && text->visible() && text->_text->type() == fl::TextFieldType::Input) {
      stage->setFocus(text->_text);
      return;
    }
  }
}

void Menu::updateIntro(const core::Param& p) {
  const auto logo = item(kLogo);
  // Without the logo item the intro stays in its current state; otherwise it waits until the
  // logo's update returns non-zero.
  if (!logo || logo->update(p) == 0) return;
  if (_state == STATE_INTRO_SHOW) {
    core::SoundMan::self().playSound(core::assets::sound::JINGLE);
    _state = STATE_INTRO_SAYIT;
  } else {
    afterIntro();
  }
}

void Menu::holdIntro(const core::Param& p) {
  _timerIntro -= p._tick;
  if (_timerIntro > 0) return;
  // The timer is set back to its full length before the intro moves on.
  _timerIntro = INTRO_HOLD_MS;
  _state = STATE_INTRO_HIDE;
}

void Menu::afterIntro() {
  // A store without a language counts as English.
  const std::string lang = _save->_data.lang.value_or("en");
  if (lang == game::SaveData::LANG_UNCHOSEN) {
    show("lang");
    return;
  }
  // A tampered store must not leave every text blank.
  LANG = game::SaveData::isLang(lang) ? lang : "en";
  show("main");
}

void Menu::show(const std::string& name) {
  hide();
  _curName = name;
  _showNext = name;
}

void Menu::updateGroup(const GroupButton& button) {
  for (const auto& [id, item] : _items) {
    auto member = std::dynamic_pointer_cast<GroupButton>(item);
    // The pressed button is swapped to 1, and each other member of its group to 0.
    if (member && member->_group == button._group) member->swap(member.get() == &button ? 1 : 0);
  }
}

void Menu::hide() {
  for (const auto& [id, item] : _items) {
    item->hide();
    // A hidden help also stops being updated through _help.
    if (id.starts_with("help")) _help = nullptr;
  }
  _clickListener.reset();
  _state = STATE_HIDE;
}

void Menu::clear() {
  while (numChildren() > 0) removeChildAt(0);
  _items.clear();
}

void Menu::init(const std::string& name) {
  const Data::Screen* screen = _data.screen(name);
  // An unknown screen name builds nothing, and records of an unknown type are skipped.
  if (!screen) return;
  for (const Data::Record& record : *screen) {
    const std::string type = record->type.value_or("");
    if (type == "btn") {
      btn(*record);
    } else if (type == "swapbtn") {
      btn(*record, 2);
    } else if (type == "groupbtn") {
      btn(*record, 3);
    } else if (type == "stext" || type == "itext") {
      sitext(*record);
    } else if (type == "image") {
      image(*record);
    } else if (type == "swiper") {
      swiper(*record);
    } else if (type == "leaderboard") {
      // The leaderboard is kept apart from _items, so hide and updateItems leave it alone.
      _lb = leaderboard(*record);
    } else if (type == "help") {
      _help = help(*record, _game.hard());
    } else if (type == "promobtn") {
      btn(*record, 4);
    }
  }
}

void Menu::runHook(const std::string& name) {
  if (name == kIntro) {
    _state = STATE_INTRO_SHOW;
  } else if (name == "main") {
    _hooks.initMain();
  } else if (name == "play") {
    _hooks.initPlay();
  } else if (name == "game") {
    _hooks.initGame();
  } else if (name == "theend") {
    _hooks.initTheEnd();
  } else if (name == "settings_main" || name == "settings_game") {
    _hooks.initSettings();
  } else if (name == "leaderboard_play" || name == "leaderboard_main") {
    _scoreBoard.loadScores(nullptr);
  }
}

// type picks the class: 2 a swap button, 3 a group button, 4 a promo button, anything else a plain
// Button.
std::shared_ptr<Button> Menu::btn(const ItemDef& data, int type) {
  std::shared_ptr<Button> button;
  if (type == 2) {
    button = std::make_shared<SwapButton>(_tm, data);
  } else if (type == 3) {
    button = std::make_shared<GroupButton>(_tm, data);
  } else if (type == 4) {
    button = std::make_shared<PromoButton>(_tm, data, _promo);
  } else {
    button = std::make_shared<Button>(_tm, data);
  }
  attach(data, button);
  return button;
}

std::shared_ptr<Text> Menu::sitext(const ItemDef& data) {
  auto text = std::make_shared<Text>(data);
  attach(data, text);
  return text;
}

std::shared_ptr<Item> Menu::image(const ItemDef& data) {
  auto picture = std::make_shared<Image>(_tm, data);
  attach(data, picture);
  return picture;
}

std::shared_ptr<Help> Menu::help(const ItemDef& data, int n) {
  auto hint = std::make_shared<Help>(data, n);
  attach(data, hint);
  return hint;
}

std::shared_ptr<Swiper> Menu::swiper(const ItemDef& data) {
  auto list = std::make_shared<Swiper>(_tm, data, swipeMask());
  // A swiper has no parent option: it goes into _items and straight onto the menu.
  rememberSwipe(data);
  _items[list->_id] = list;
  addChild(list);
  return list;
}

std::shared_ptr<Leaderboard> Menu::leaderboard(const ItemDef& data) {
  auto list = std::make_shared<Leaderboard>(_tm, data, swipeMask());
  rememberSwipe(data);
  addChild(list);
  return list;
}

int Menu::swipeMask() const { return _save->_data.swipe.value_or(0); }

// The saved mask gains the record's bits; a saved 1 with a record's 2 gives 3.
void Menu::rememberSwipe(const ItemDef& data) { _save->_data.swipe = swipeMask() | data.swipe; }

void Menu::attach(const ItemDef& data, const std::shared_ptr<Item>& item) {
  // A parent the screen has not built (yet) leaves the item animated but off the display.
  const auto parent = data.parent ? this->item(*data.parent) : nullptr;
  // The item is registered by id even when it stays off the display, so it still animates; a later
  // item with the same id replaces it here.
  _items[item->_id] = item;
  if (!data.parent) {
    addChild(item);
  } else if (parent) {
    parent->addChild(item);
  }
}

}  // namespace tavrin::menu

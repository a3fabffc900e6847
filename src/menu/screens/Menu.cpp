/*
 * Drives the menu's screens as a frame-by-frame state machine: show() asks all current items to
 * animate out and records the next screen name, and update() later clears them, builds the next
 * screen's items from its records and runs its hook. Items take clicks only after every one has
 * finished animating in, and the intro screen takes over the frames through its own three states
 * until the logo is done. The builders register each item by id in items_, which ScreenHooks,
 * ScoreBoard, ScoreSubmission and MenuActions use to find and change items. The menu itself owns
 * those helpers, and each is given the menu at construction.
 */
#include "menu/screens/Menu.h"

#include "core/AssetNames.h"
#include "core/AtlasShelf.h"
#include "core/Config.h"
#include "core/Languages.h"
#include "core/SoundMan.h"
#include "game/store/Save.h"
#include "menu/screens/ScreenName.h"
#include "menu/widgets/Button.h"
#include "menu/widgets/GroupButton.h"
#include "menu/widgets/Help.h"
#include "menu/widgets/Image.h"
#include "menu/widgets/Leaderboard.h"
#include "menu/widgets/PromoButton.h"
#include "menu/widgets/SwapButton.h"
#include "menu/widgets/Swiper.h"
#include "platform/display/Stage.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/window/Lib.h"

namespace tavrin::menu {

using core::Config;

namespace {

// The item of the intro screen the intro waits on, and the jingle played under it.
constexpr const char* kLogo = core::assets::menu::LOGO;

}  // namespace

Menu::Menu(GameControl& game, std::shared_ptr<game::Save> save)
    : game_(game),
      save_(std::move(save)),
      soundSettings_(*this),
      scoreDisplay_(),
      scoreBoard_(*this),
      scoreSubmission_(*this),
      hooks_(*this),
      actions_(*this) {
  // The atlas is taken before any screen can be built, because every button, image and list
  // builder cuts its pictures from tm_.
  tm_ = core::AtlasShelf::shared().take(atlas());
  // This only queues the intro; the first update() call builds it.
  show(screen::INTRO);
  share_.init({.socialNetwork = online::Share::FACEBOOK});
  // Without a stage, no key listener is registered, so Escape and Enter do nothing.
  if (auto* stage = fl::Lib::current().stage()) {
    keyListener_ = stage->addEventListener(fl::KeyboardEvent::KEY_UP, this, [this](fl::Event& e) {
      actions_.onKeyUp(static_cast<fl::KeyboardEvent&>(e));
    });
  }
}

core::AtlasId Menu::atlas() {
  return {Config::IMGPATH + ":" + core::assets::menu::ATLAS + "_png",
          core::assets::menuDescription()};
}

// The state is set to STATE_SHOW before the hook runs so that the INTRO hook can replace it with
// STATE_INTRO_SHOW. The hook runs after build because hooks look up the new items by id. For a
// name with no screen, nothing is built; on the next frame updateItems finds no items, treats them
// as idle and lets the empty screen stand. Always returns 1.
int Menu::update(const core::Param& p) {
  switch (state_) {
    case STATE_NONE:
      if (showNext_) {
        const Screen* screen = data_.screen(*showNext_);
        state_ = STATE_SHOW;
        if (screen) {
          build(*screen);
          runHook(screen->hook);
        }
        showNext_.reset();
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
  // The leaderboard list is never put into items_, so this call is the only one that steps it.
  if (help_) help_->update(p);
  if (lb_) lb_->update(p);
  return 1;
}

// An item whose update returns 0 is still animating, and a single one holds the whole screen in
// its state. For example, show(MAIN) on a standing screen sets STATE_HIDE; frames later all items
// report idle, clear() runs and the state becomes STATE_NONE; on the next frame MAIN is built.
void Menu::updateItems(const core::Param& p) {
  bool allIdle = true;
  for (const auto& [id, item] : items_) {
    if (item->update(p) == 0) allIdle = false;
  }
  if (!allIdle) return;
  if (state_ == STATE_HIDE) {
    clear();
  } else {
    // The click listener is added only once the items stand, and hide() removes it again, so
    // clicks during an animation reach no action.
    clickListener_ = addEventListener(fl::MouseEvent::CLICK, this, [this](fl::Event& e) {
      actions_.onClick(static_cast<fl::MouseEvent&>(e));
    });
    focusInput();
    // Read while the player looks at the play screen, whose texts are painted by now: their
    // layers and the game's atlases would otherwise add up at the peak of the program's memory.
    if (curName_ == screen::PLAY) game_.prepareGame();
  }
  state_ = STATE_NONE;
}

void Menu::focusInput() {
  fl::Stage* stage = this->stage();
  if (stage == nullptr) return;
  // The map is ordered by id, so when several input texts are visible, the one with the smallest
  // id gets the focus.
  for (const auto& [id, item] : items_) {
    const auto text = std::dynamic_pointer_cast<Text>(item);
    if (text && text->visible() && text->field()->type() == fl::TextFieldType::INPUT) {
      stage->setFocus(text->field());
      return;
    }
  }
}

void Menu::updateIntro(const core::Param& p) {
  const auto logo = item(kLogo);
  // Nothing advances until the logo's update reports it idle; this check runs once after the
  // pop-in and once more after the hold.
  if (!logo || logo->update(p) == 0) return;
  if (state_ == STATE_INTRO_SHOW) {
    core::SoundMan::self().playSound(core::assets::sound::JINGLE);
    state_ = STATE_INTRO_SAYIT;
  } else {
    afterIntro();
  }
}

void Menu::holdIntro(const core::Param& p) {
  // The remaining time drops by each frame's tick; the timer is reset when the hold ends, so
  // another intro would hold just as long.
  timerIntro_ -= p.tick();
  if (timerIntro_ > 0) return;
  timerIntro_ = INTRO_HOLD_MS;
  state_ = STATE_INTRO_HIDE;
}

void Menu::afterIntro() {
  if (save_->data().lang == game::SaveData::LANG_UNCHOSEN) {
    show(screen::LANG);
    return;
  }
  show(screen::MAIN);
}

// curName_ changes at once, so Escape acts on the new screen even while the old items are still
// animating out. Calling show again before the build only replaces the queued name.
void Menu::show(std::string_view name) {
  hide();
  curName_ = name;
  showNext_ = curName_;
}

void Menu::updateGroup(const GroupButton& button) {
  for (const auto& [id, item] : items_) {
    auto member = std::dynamic_pointer_cast<GroupButton>(item);
    // Buttons are matched by address, so only the passed button gets 1 and every other member of
    // its group gets 0.
    if (member && member->group() == button.group()) member->swap(member.get() == &button ? 1 : 0);
  }
}

void Menu::hide() {
  for (const auto& [id, item] : items_) {
    item->hide();
    // The help pointer is dropped with its item; lb_ stays until another leaderboard is built.
    if (id.starts_with("help")) help_ = nullptr;
  }
  clickListener_.reset();
  state_ = STATE_HIDE;
}

void Menu::clear() {
  while (numChildren() > 0) removeChildAt(0);
  items_.clear();
}

void Menu::build(const Screen& screen) {
  for (const Screen::Record& record : screen.items) {
    // Records without a type are skipped. Records are built in order and each child is appended,
    // so later records draw on top.
    if (record->type) build(*record->type, *record);
  }
}

void Menu::build(ItemKind kind, const ItemDef& record) {
  switch (kind) {
    case ItemKind::BUTTON:
    case ItemKind::SWAP_BUTTON:
    case ItemKind::GROUP_BUTTON:
    case ItemKind::PROMO_BUTTON:
      btn(record, kind);
      break;
    case ItemKind::STATIC_TEXT:
    case ItemKind::INPUT_TEXT:
      sitext(record);
      break;
    case ItemKind::IMAGE:
      image(record);
      break;
    case ItemKind::SWIPER:
      swiper(record);
      break;
    case ItemKind::LEADERBOARD:
      // Only the leaderboard and help builders keep their result, because update() steps those two
      // every frame.
      lb_ = leaderboard(record);
      break;
    case ItemKind::HELP:
      help_ = help(record, game_.hard());
      break;
  }
}

void Menu::runHook(ScreenHook hook) {
  switch (hook) {
    case ScreenHook::NONE:
      break;
    case ScreenHook::INTRO:
      state_ = STATE_INTRO_SHOW;
      break;
    case ScreenHook::MAIN:
      hooks_.initMain();
      break;
    case ScreenHook::PLAY:
      hooks_.initPlay();
      break;
    case ScreenHook::GAME:
      hooks_.initGame();
      break;
    case ScreenHook::THE_END:
      hooks_.initTheEnd();
      break;
    case ScreenHook::SETTINGS:
      hooks_.initSettings();
      break;
    case ScreenHook::SCORES:
      // With no button, the load asks for the "today" range.
      scoreBoard_.loadScores(nullptr);
      break;
  }
}

std::shared_ptr<Button> Menu::btn(const ItemDef& data, ItemKind kind) {
  std::shared_ptr<Button> button;
  if (kind == ItemKind::SWAP_BUTTON) {
    button = std::make_shared<SwapButton>(tm_, data, lang());
  } else if (kind == ItemKind::GROUP_BUTTON) {
    button = std::make_shared<GroupButton>(tm_, data, lang());
  } else if (kind == ItemKind::PROMO_BUTTON) {
    // Only promo buttons receive promo_.
    button = std::make_shared<PromoButton>(tm_, data, lang(), promo_);
  } else {
    button = std::make_shared<Button>(tm_, data, lang());
  }
  attach(data, button);
  return button;
}

std::shared_ptr<Text> Menu::sitext(const ItemDef& data) {
  auto text = std::make_shared<Text>(data, lang());
  attach(data, text);
  return text;
}

std::shared_ptr<Item> Menu::image(const ItemDef& data) {
  auto picture = std::make_shared<Image>(tm_, data);
  attach(data, picture);
  return picture;
}

std::shared_ptr<Help> Menu::help(const ItemDef& data, int n) {
  auto hint = std::make_shared<Help>(data, n);
  attach(data, hint);
  return hint;
}

// A swiper is always added to the menu itself, whatever parent its record names. It is registered
// in items_, while a leaderboard is not.
std::shared_ptr<Swiper> Menu::swiper(const ItemDef& data) {
  // The list sees the stored mask as it was before its own bit is added below.
  auto list = std::make_shared<Swiper>(tm_, data, swipeMask());
  rememberSwipe(data);
  items_[list->id()] = list;
  addChild(list);
  return list;
}

std::shared_ptr<Leaderboard> Menu::leaderboard(const ItemDef& data) {
  auto list = std::make_shared<Leaderboard>(tm_, data, swipeMask());
  rememberSwipe(data);
  addChild(list);
  return list;
}

std::shared_ptr<game::Play> Menu::storedPlay() const {
  return save_->getPlay(game::toNumber(game_.mode()), save_->data().theme.value_or(""),
                        game_.hard());
}

std::string Menu::lang() const {
  const std::string chosen = save_->data().lang.value_or("");
  // A tampered store must not leave every text blank.
  return core::isLanguage(chosen) ? chosen : std::string(core::FIRST_LANGUAGE);
}

int Menu::swipeMask() const { return save_->data().swipe.value_or(0); }

void Menu::rememberSwipe(const ItemDef& data) {
  // The record's bits are ORed into the stored mask and written out. For example, a stored 0b01
  // and a record's 0b10 give 0b11; building the same list again leaves the mask unchanged.
  const int swipe = swipeMask() | data.swipe;
  save_->changeSettings(game::Save::Write::WITH_SAVE,
                        [swipe](game::SaveData& settings) { settings.swipe = swipe; });
}

void Menu::attach(const ItemDef& data, const std::shared_ptr<Item>& item) {
  // A parent the screen has not built (yet) leaves the item animated but off the display.
  const auto parent = data.parent ? this->item(*data.parent) : nullptr;
  items_[item->id()] = item;
  if (!data.parent) {
    addChild(item);
  } else if (parent) {
    parent->addChild(item);
  }
}

}  // namespace tavrin::menu

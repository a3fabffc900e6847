#include "menu/screens/Menu.h"

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Globals.h"
#include "core/Languages.h"
#include "core/SoundMan.h"
#include "core/TileMan.h"
#include "game/store/Save.h"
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

constexpr const char* kIntro = "intro";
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
  tm_ = std::make_shared<core::TileMan>(Config::IMGPATH + ":" + core::assets::menu::ATLAS + "_png",
                                        core::assets::menuDescription());
  show(kIntro);
  share_.init({.socialNetwork = extension::share::Share::FACEBOOK});
  if (auto* stage = fl::Lib::current().stage()) {
    keyListener_ = stage->addEventListener(fl::KeyboardEvent::KEY_UP, this, [this](fl::Event& e) {
      actions_.onKeyUp(static_cast<fl::KeyboardEvent&>(e));
    });
  }
}

int Menu::update(const core::Param& p) {
  switch (state_) {
    case STATE_NONE:
      if (showNext_) {
        const std::string name = *showNext_;
        init(name);
        state_ = STATE_SHOW;
        runHook(name);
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
  if (help_) help_->update(p);
  if (lb_) lb_->update(p);
  return 1;
}

void Menu::updateItems(const core::Param& p) {
  bool allIdle = true;
  for (const auto& [id, item] : items_) {
    if (item->update(p) == 0) allIdle = false;
  }
  if (!allIdle) return;
  if (state_ == STATE_HIDE) {
    clear();
  } else {
    clickListener_ = addEventListener(fl::MouseEvent::CLICK, this, [this](fl::Event& e) {
      actions_.onClick(static_cast<fl::MouseEvent&>(e));
    });
    focusInput();
  }
  state_ = STATE_NONE;
}

void Menu::focusInput() {
  fl::Stage* stage = this->stage();
  if (stage == nullptr) return;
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
  if (!logo || logo->update(p) == 0) return;
  if (state_ == STATE_INTRO_SHOW) {
    core::SoundMan::self().playSound(core::assets::sound::JINGLE);
    state_ = STATE_INTRO_SAYIT;
  } else {
    afterIntro();
  }
}

void Menu::holdIntro(const core::Param& p) {
  timerIntro_ -= p.tick();
  if (timerIntro_ > 0) return;
  timerIntro_ = INTRO_HOLD_MS;
  state_ = STATE_INTRO_HIDE;
}

void Menu::afterIntro() {
  show(save_->data().lang == game::SaveData::LANG_UNCHOSEN ? "lang" : "main");
}

void Menu::show(const std::string& name) {
  hide();
  curName_ = name;
  showNext_ = name;
}

void Menu::updateGroup(const GroupButton& button) {
  for (const auto& [id, item] : items_) {
    auto member = std::dynamic_pointer_cast<GroupButton>(item);
    if (member && member->group() == button.group()) member->swap(member.get() == &button ? 1 : 0);
  }
}

void Menu::hide() {
  for (const auto& [id, item] : items_) {
    item->hide();
    if (id.starts_with("help")) help_ = nullptr;
  }
  clickListener_.reset();
  state_ = STATE_HIDE;
}

void Menu::clear() {
  while (numChildren() > 0) removeChildAt(0);
  items_.clear();
}

void Menu::init(const std::string& name) {
  const Data::Screen* screen = data_.screen(name);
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
      lb_ = leaderboard(*record);
    } else if (type == "help") {
      help_ = help(*record, game_.hard());
    } else if (type == "promobtn") {
      btn(*record, 4);
    }
  }
}

void Menu::runHook(const std::string& name) {
  if (name == kIntro) {
    state_ = STATE_INTRO_SHOW;
  } else if (name == "main") {
    hooks_.initMain();
  } else if (name == "play") {
    hooks_.initPlay();
  } else if (name == "game") {
    hooks_.initGame();
  } else if (name == "theend") {
    hooks_.initTheEnd();
  } else if (name == "settings_main" || name == "settings_game") {
    hooks_.initSettings();
  } else if (name == "leaderboard_play" || name == "leaderboard_main") {
    scoreBoard_.loadScores(nullptr);
  }
}

std::shared_ptr<Button> Menu::btn(const ItemDef& data, int type) {
  std::shared_ptr<Button> button;
  if (type == 2) {
    button = std::make_shared<SwapButton>(tm_, data, lang());
  } else if (type == 3) {
    button = std::make_shared<GroupButton>(tm_, data, lang());
  } else if (type == 4) {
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

std::shared_ptr<Swiper> Menu::swiper(const ItemDef& data) {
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

std::string Menu::lang() const {
  const std::string chosen = save_->data().lang.value_or("");
  // A tampered store must not leave every text blank.
  return core::isLanguage(chosen) ? chosen : std::string(core::FIRST_LANGUAGE);
}

int Menu::swipeMask() const { return save_->data().swipe.value_or(0); }

void Menu::rememberSwipe(const ItemDef& data) {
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

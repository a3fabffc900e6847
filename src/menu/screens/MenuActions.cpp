/*
 * Turns input into actions: button clicks, Escape and Enter all end in act(), which looks the
 * action up in the action table. act() runs the row's effect and then shows the row's next screen;
 * an action that is not in the table is taken as a screen name.
 */
#include "menu/screens/MenuActions.h"

#include "core/AssetNames.h"
#include "core/SoundMan.h"
#include "menu/screens/ActionTable.h"
#include "menu/screens/Menu.h"
#include "menu/widgets/Button.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"

namespace tavrin::menu {

namespace {

void playClick() { core::SoundMan::self().playSound(core::assets::sound::CLICK); }

}  // namespace

void MenuActions::onClick(const fl::MouseEvent& event) {
  // Only a click whose target is itself a Button counts; any other click plays no sound.
  auto* button = dynamic_cast<Button*>(event.target());
  if (!button) return;
  playClick();
  act(button->action(), button, &event);
}

void MenuActions::act(const std::string& action, Button* button, const fl::MouseEvent* event) {
  const Action* row = ActionTable::find(action);
  if (!row) {
    menu_.show(action);
    return;
  }
  // The effect runs before the next screen is queued, so it still sees the current screen's items.
  if (row->effect) row->effect({menu_, button, event, action});
  if (row->next) menu_.show(*row->next);
}

void MenuActions::onKeyUp(const fl::KeyboardEvent& event) {
  if (event.keyCode() == fl::Keyboard::ENTER) {
    submitByEnter();
    return;
  }
  if (event.keyCode() != fl::Keyboard::ESCAPE) return;
  playClick();
  const Screen* screen = menu_.screens().screen(menu_.currentScreen());
  if (!screen) return;
  // Escape passes no button and no event, so effects reached this way must accept nulls. The click
  // sound plays even on a screen with no Escape action.
  if (const auto action = screen->escapeAction()) act(*action, nullptr, nullptr);
}

void MenuActions::submitByEnter() {
  // Enter is ignored while items animate or a screen is queued. Only the first visible "submit"
  // button in id order is acted on, with a synthetic click at 0,0.
  if (!menu_.stands()) return;
  for (const auto& [id, item] : menu_.items()) {
    auto* button = dynamic_cast<Button*>(item.get());
    if (button && button->action() == "submit" && button->visible()) {
      playClick();
      const fl::MouseEvent click(fl::MouseEvent::CLICK, 0, 0);
      act(button->action(), button, &click);
      return;
    }
  }
}

}  // namespace tavrin::menu

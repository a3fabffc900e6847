/*
 * A swipe list of up to MAX_ROWS score rows that starts with its cursor hidden and reveals it on
 * show. While showing or hiding, it updates every row until all of them are idle.
 */
#include "menu/Leaderboard.h"

namespace tavrin::menu {

Leaderboard::Leaderboard(std::shared_ptr<core::TileMan> tm, const ItemDef& data, int swipeMask)
    : Swiper(std::move(tm), data, swipeMask) {
  setPosition(0);
  // Rows take no clicks; a long press in the list must not swallow a click elsewhere.
  passLongClicks();
  if (cursor()) cursor()->setVisible(false);
}

std::shared_ptr<LBItem> Leaderboard::addItem(const ScoreRow& row) {
  if (_items.size() >= MAX_ROWS) return nullptr;
  auto item = std::make_shared<LBItem>(_tm, row);
  _items.push_back(item);
  addChild(item);
  return item;
}

void Leaderboard::show() {
  if (cursor()) cursor()->setVisible(true);
  _state = STATE_SHOW;
}

void Leaderboard::clear() {
  for (const auto& item : _items) removeChild(item);
  _items.clear();
  // The content returns to its origin for the next list.
  content()->setX(0);
  content()->setY(0);
}

int Leaderboard::update(const core::Param& p) {
  if (_state != STATE_SHOW && _state != STATE_HIDE) {
    if (cursor() && cursor()->visible()) dropCursor();
    return 1;
  }
  bool allIdle = true;
  // The row's update comes first in the expression, so every row advances each frame even after an
  // earlier row has reported it is busy.
  for (const auto& item : _items) allIdle = item->update(p) != 0 && allIdle;
  if (allIdle) _state = STATE_OK;
  moveCursorBack(horizontal() ? p._tick / 3.0 : p._tick / 5.0);
  return 0;
}

}  // namespace tavrin::menu

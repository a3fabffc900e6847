/*
 * Builds the leaderboard list on a swiper, adds up to MAX_ROWS rows as children, and drives their
 * fades. Show sets the showing state; each update then advances every row until all report idle
 * and the list settles in STATE_OK. Outside showing or hiding, update only drops a cursor that is
 * still visible.
 */
#include "menu/widgets/Leaderboard.h"

namespace tavrin::menu {

Leaderboard::Leaderboard(std::shared_ptr<core::TileMan> tm, const ItemDef& data, int swipeMask)
    : Swiper(std::move(tm), data, swipeMask) {
  setPosition(0);
  // Rows take no clicks; a long press in the list must not swallow a click elsewhere.
  passLongClicks();
  if (cursor()) cursor()->setVisible(false);
}

std::shared_ptr<LBItem> Leaderboard::addItem(const online::ScoreRow& row) {
  if (items_.size() >= MAX_ROWS) return nullptr;
  auto item = std::make_shared<LBItem>(tm_, row);
  items_.push_back(item);
  addChild(item);
  return item;
}

void Leaderboard::show() {
  if (cursor()) cursor()->setVisible(true);
  setState(State::STATE_SHOW);
}

void Leaderboard::clear() {
  for (const auto& item : items_) removeChild(item);
  items_.clear();
  content()->setX(0);
  content()->setY(0);
}

int Leaderboard::update(const core::Param& p) {
  if (state() != State::STATE_SHOW && state() != State::STATE_HIDE) {
    if (cursor() && cursor()->visible()) dropCursor();
    return 1;
  }
  bool allIdle = true;
  // The row's update is called before the && so every row advances this frame, even after a busy
  // one is found.
  for (const auto& item : items_) allIdle = item->update(p) != 0 && allIdle;
  if (allIdle) setState(State::STATE_OK);
  moveCursorBack(horizontal() ? p.tick() / 3.0 : p.tick() / 5.0);
  return 0;
}

}  // namespace tavrin::menu

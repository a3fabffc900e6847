#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "menu/widgets/LBItem.h"
#include "menu/widgets/Swiper.h"
#include "online/ScoreRow.h"

namespace tavrin::menu {

// The leaderboard list: a swiper without slide-in whose rows the leaderboard flow fills from a
// reply. While a reply is awaited the list is hiding (STATE_HIDE); `show` lets the rows
// fade in one after another, with the swipe hint, when it has one, drifting meanwhile.
class Leaderboard : public Swiper {
 public:
  static constexpr std::size_t MAX_ROWS = 50;  // as many as the flow asks for

  Leaderboard(std::shared_ptr<core::TileMan> tm, const ItemDef& data, int swipeMask);

  // The rows' fades; false while rows are counted (showing or hiding).
  int update(const core::Param& p) override;

  // Adds a row to the list; null when the list is full.
  std::shared_ptr<LBItem> addItem(const online::ScoreRow& row);
  // Lets the rows come in, with the hint.
  void show();
  // Removes every row and scrolls back to the start; the state stays.
  void clear();

  const std::vector<std::shared_ptr<LBItem>>& items() const { return items_; }

 private:
  std::vector<std::shared_ptr<LBItem>> items_;
};

}  // namespace tavrin::menu

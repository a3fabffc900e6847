#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "menu/widgets/Item.h"
#include "online/ScoreRow.h"

namespace tavrin::menu {

// One row of a leaderboard list: a striped band with the position, the country's flag, the
// player's name, the time and the score. It takes no clicks and fades in 50 ms after the row
// above it.
class LBItem : public Item {
 public:
  static constexpr std::size_t NAME_LENGTH = 24;  // longest name shown, in characters

  LBItem(std::shared_ptr<core::TileMan> tm, const online::ScoreRow& row);

  int update(const core::Param& p) override { return fade(p); }
  // The row as the list was given it.
  const online::ScoreRow& row() const { return row_; }

  // The flag tile of a row's country code, in any case: the country's own flag when there is
  // one, the neutral flag for any other code (unknown, malformed or empty), and no flag (an
  // empty name) for a row without a country field.
  static std::string flagTile(const std::optional<std::string>& code);

 private:
  online::ScoreRow row_;
};

}  // namespace tavrin::menu

#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "atlas/Atlas.h"
#include "paint/FlagSet.h"

namespace assetgen::art {

// The country flags of the leaderboard rows: each flag of the flag package, and a neutral flag
// of our own for an unknown country, with rounded corners, a thin edge, a light sheen and a small
// drop shadow, so that white or pale flags still stand out on the rows' stripes.
class FlagPainter {
 public:
  // The flag itself; the tile adds a margin for the shadow.
  static constexpr int kFlagWidth = 40;
  static constexpr int kFlagHeight = 30;

  // `folder` is the flag package's folder of 4:3 flags.
  explicit FlagPainter(std::optional<std::filesystem::path> folder)
      : flags_(std::make_shared<const FlagSet>(std::move(folder))) {}

  // Adds the tile of every country the leaderboards know, then the neutral flag.
  void addAll(Atlas& atlas) const;

 private:
  std::shared_ptr<const FlagSet> flags_;
};

}  // namespace assetgen::art

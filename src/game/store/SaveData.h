#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/AssetNames.h"
#include "core/Languages.h"
#include "game/store/DroppedValues.h"

namespace tavrin::game {

// The player's settings. A record read back from storage keeps the keys it lacks missing, so
// every reader says what a missing key means (a missing sound is off at volume 0, say).
struct SaveData {
  static constexpr std::string_view LANG_UNCHOSEN = "xx";
  static constexpr const auto& THEMES = core::assets::THEMES;
  static constexpr const auto& BALL_STYLES = core::assets::BALL_STYLES;
  // The most letters of a player name, as the end screen's name field takes them.
  static constexpr std::size_t NAME_LENGTH = 24;

  std::optional<std::string> lang;  // one of core::LANGUAGES, or "xx" until the player chooses
  // The sign switches on (> 0) or off (< 0); the magnitude is the volume, 0 to 1.
  std::optional<double> sound;
  std::optional<double> music;
  std::optional<std::string> theme;     // one of THEMES
  std::optional<std::string> balls;     // one of BALL_STYLES
  std::optional<std::string> name;      // player name of the last score submission (NAME_LENGTH)
  std::optional<std::string> country;   // two lower-case letters; "xx" while unknown
  std::optional<std::string> promo;     // promoted titles opened, each preceded by ";"
  std::optional<int> swipe;             // bit set of swipe lists whose hint has been shown
  std::optional<std::string> lastPlay;  // key of the game stored most recently, if any

  static SaveData defaults();

  nlohmann::json toJson() const;
  // A record read back from storage: each present value that is not sound takes its default
  // and is noted in dropped, as is every key that is not a setting; a name is cut to
  // NAME_LENGTH letters of well-formed UTF-8.
  static SaveData fromJson(const nlohmann::json& record, DroppedValues& dropped);

  static bool isTheme(const std::string& id);
  static bool isBallStyle(const std::string& style);

  bool operator==(const SaveData&) const = default;
};

}  // namespace tavrin::game

/*
 * Defaults, validity checks and the JSON form of the player's settings. Writing emits only the
 * settings that are set. Reading goes through StoredRecord: a missing key stays unset, and a
 * present but invalid value takes its default from defaults() and is noted in dropped.
 */
#include "game/store/SaveData.h"

#include <algorithm>
#include <limits>

#include "game/store/StoredRecord.h"

namespace tavrin::game {

namespace {

template <std::size_t N>
bool isOneOf(const std::array<const char*, N>& choices, std::string_view value) {
  return std::find(choices.begin(), choices.end(), value) != choices.end();
}

// Exactly two ASCII letters from a to z: "xx" passes, while "XX" or "x" does not.
bool isCountry(const std::string& code) {
  return code.size() == 2 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool isLangSetting(const std::string& code) {
  return code == SaveData::LANG_UNCHOSEN || core::isLanguage(code);
}

// Skips an unset value, so a setting missing from a record that was read stays missing when it is
// written back.
template <class T>
void put(nlohmann::json& record, const char* key, const std::optional<T>& value) {
  if (value) record[key] = *value;
}

}  // namespace

SaveData SaveData::defaults() {
  return {.lang = "en",
          .sound = 1,
          .music = 0.6,
          .theme = core::assets::theme::PURPLE,
          .balls = core::assets::BALL_STYLES[0],
          .name = "",
          .country = "xx",
          .promo = "",
          .swipe = 0,
          .lastPlay = std::nullopt};
}

bool SaveData::isTheme(const std::string& id) { return isOneOf(THEMES, id); }

bool SaveData::isBallStyle(const std::string& style) { return isOneOf(BALL_STYLES, style); }

nlohmann::json SaveData::toJson() const {
  nlohmann::json record = nlohmann::json::object();
  put(record, "lang", lang);
  put(record, "sound", sound);
  put(record, "music", music);
  put(record, "theme", theme);
  put(record, "balls", balls);
  put(record, "name", name);
  put(record, "country", country);
  put(record, "promo", promo);
  put(record, "swipe", swipe);
  put(record, "lastPlay", lastPlay);
  return record;
}

SaveData SaveData::fromJson(const nlohmann::json& record, DroppedValues& dropped) {
  // Only present but invalid values take these defaults. lastPlay has no default value, so a bad
  // lastPlay ends up unset.
  const SaveData fallback = defaults();
  const StoredRecord stored(record, "setting", dropped);
  // Example: {"sound": 2, "foo": 1} notes setting "foo" here and setting "sound" below, and yields
  // sound 1 with every other field unset.
  stored.noteUnknownKeys({"lang", "sound", "music", "theme", "balls", "name", "country", "promo",
                          "swipe", "lastPlay"});
  const auto anyText = [](const std::string&) { return true; };
  SaveData data;
  data.lang = stored.text("lang", isLangSetting, fallback.lang);
  data.sound = stored.number("sound", -1, 1, fallback.sound);
  data.music = stored.number("music", -1, 1, fallback.music);
  data.theme = stored.text("theme", isTheme, fallback.theme);
  data.balls = stored.text("balls", isBallStyle, fallback.balls);
  data.name = stored.cutText("name", NAME_LENGTH, fallback.name);
  data.country = stored.text("country", isCountry, fallback.country);
  data.promo = stored.text("promo", anyText, fallback.promo);
  // Any non-negative int counts, since swipe is a bit set. A float such as 3.0 fails the integer
  // check and takes 0.
  data.swipe = stored.integer("swipe", 0, std::numeric_limits<int>::max(), fallback.swipe);
  data.lastPlay = stored.text("lastPlay", anyText, fallback.lastPlay);
  return data;
}

}  // namespace tavrin::game

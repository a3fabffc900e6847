/*
 * Turns a stored game to and from JSON and builds the key under which it is stored. fromJson
 * rejects a record whose mode, theme, difficulty or balls are bad, gives bad counters their
 * new-game values, and then lets PlayCheck reject a game that play cannot reach. Each rejection is
 * added to dropped.
 */
#include "game/store/Play.h"

#include <algorithm>

#include "game/store/PlayCheck.h"
#include "game/store/SaveData.h"
#include "game/store/StoredRecord.h"

namespace tavrin::game {

namespace {

// Ball entries range from -7 to 7: a board ball is positive and a small wave ball negative.
constexpr int kMaxColour = 7;

std::optional<Play::Balls> ballsFromJson(const nlohmann::json& stored) {
  // Anything but an array of exactly 81 entries is refused as a whole.
  if (!stored.is_array() || stored.size() != Play::CELLS) return std::nullopt;
  Play::Balls balls{};
  for (int i = 0; i < Play::CELLS; ++i) {
    if (!StoredRecord::isIntegerIn(stored[i], -kMaxColour, kMaxColour)) return std::nullopt;
    balls[i] = stored[i].get<int>();
  }
  return balls;
}

}  // namespace

Play Play::newGame(int mode, std::string theme, int hard) {
  Play play;
  play.mode = mode;
  play.theme = std::move(theme);
  play.hard = hard;
  return play;
}

PlayKey Play::key(int mode, const std::string& theme, int hard) {
  return std::to_string(mode) + "_" + theme + "_" + std::to_string(hard);
}

bool Play::isKey(const PlayKey& key) {
  for (int mode = 1; mode <= 3; ++mode) {
    for (const std::string_view theme : SaveData::THEMES) {
      for (int hard = 4; hard <= 6; ++hard) {
        // Every combination is built and compared in turn; the key itself is never split apart.
        if (key == Play::key(mode, std::string(theme), hard)) return true;
      }
    }
  }
  return false;
}

nlohmann::json Play::toJson() const {
  return {{"mode", mode},
          {"theme", theme},
          {"hard", hard},
          {"score", score},
          {"level", level},
          {"bestScore", bestScore},
          {"bottle", bottle},
          {"timerTop", timerTop},
          {"balls", balls ? nlohmann::json(*balls) : nullptr}};
}

std::optional<Play> Play::fromJson(const nlohmann::json& record, const std::string& label,
                                   DroppedValues& dropped) {
  const StoredRecord stored(record, label, dropped);
  const auto mode = stored.integer("mode", 1, 3, std::nullopt);
  const auto theme = stored.text("theme", SaveData::isTheme, std::nullopt);
  const auto hard = stored.integer("hard", 4, 6, std::nullopt);
  const nlohmann::json* storedBalls = stored.value("balls");
  const auto balls = storedBalls ? ballsFromJson(*storedBalls) : std::nullopt;
  // A balls entry that is present but unreadable rejects the game; an absent one leaves a new
  // game, which deals its first wave.
  if (!mode || !theme || !hard || (storedBalls && !balls)) {
    dropped.add(label);
    return std::nullopt;
  }
  stored.noteUnknownKeys(
      {"mode", "theme", "hard", "score", "level", "bestScore", "bottle", "timerTop", "balls"});

  Play play = newGame(*mode, *theme, *hard);
  const auto counter = [&stored](std::string_view key, int min, int max, int fallback) {
    return stored.integer(key, min, max, fallback).value_or(fallback);
  };
  play.score = counter("score", 0, MAX_COUNT, play.score);
  play.level = counter("level", 1, MAX_LEVEL, play.level);
  // Raised to the score, so that the best never falls below it: a best of 100 with a score of 250
  // gives 250.
  play.bestScore = std::max(counter("bestScore", 0, MAX_COUNT, play.bestScore), play.score);
  play.bottle = counter("bottle", 0, MAX_COUNT, play.bottle);
  // A drain interval outside 1..2500 falls back to 2500.
  play.timerTop = counter("timerTop", 1, TIMER_TOP_START, play.timerTop);
  play.balls = balls;
  if (const auto problem = PlayCheck::problem(play)) {
    dropped.add(label + " (" + *problem + ")");
    return std::nullopt;
  }
  return play;
}

}  // namespace tavrin::game

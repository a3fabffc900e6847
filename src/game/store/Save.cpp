/*
 * Holds the settings, the stored games and the best scores, and mirrors them to a local shared
 * object. Construction loads defaults and then the store, noting anything unusable so that the
 * store keeps its original. setPlay marks a game as the last one, and deleting that game clears
 * the mark. save writes all three entries together and reports a failed flush to the handler.
 */
#include "game/store/Save.h"

#include <cctype>

#include "game/store/StoreName.h"
#include "game/store/StoredRecord.h"
#include "platform/window/Capabilities.h"

namespace tavrin::game {

std::shared_ptr<Save> Save::create() { return std::shared_ptr<Save>(new Save()); }

Save::Save() : def_(SaveData::defaults()) { load(); }

void Save::load() {
  so_ = fl::SharedObject::getLocal(STORE_NAME);
  // Reset before reading, so that a reload never mixes in values from an earlier load.
  data_ = def_;
  plays_.clear();
  best_.clear();
  if (so_) {
    DroppedValues dropped;
    loadStored(so_->data(), dropped);
    if (!dropped.empty()) so_->keepOriginal(dropped.list());
  }
  adoptSystemLanguage();
}

void Save::loadStored(const nlohmann::json& stored, DroppedValues& dropped) {
  const auto settings = stored.find("save");
  const auto plays = stored.find("plays");
  const auto best = stored.find("best");
  // An empty entry holds nothing to lose.
  const auto holds = [&stored](nlohmann::json::const_iterator entry) {
    // For example, a plays entry of {} or null counts as absent and drops nothing.
    return entry != stored.end() && !entry->is_null() && !entry->empty();
  };
  const bool hasPlays = holds(plays);
  // Games and scores stored without settings are not offered: the entries are always written
  // together.
  if (settings == stored.end() || settings->is_null()) {
    if (hasPlays) dropped.add("the stored games (they have no settings beside them)");
    if (holds(best)) dropped.add("the best scores (they have no settings beside them)");
    return;
  }
  if (settings->is_object()) {
    data_ = SaveData::fromJson(*settings, dropped);
  } else {
    dropped.add("the settings (not a record)");
  }
  if (hasPlays) loadPlays(*plays, dropped);
  if (holds(best)) loadBest(*best, dropped);
  // A stored game's best counts too, as in stores written before the scores had their own entry.
  for (const auto& [key, play] : plays_) raiseBest(key, play->bestScore);
  // A last game that was dropped or never stored is forgotten, so lastPlay names only a loaded
  // game.
  if (data_.lastPlay && !plays_.contains(*data_.lastPlay)) data_.lastPlay.reset();
}

void Save::loadPlays(const nlohmann::json& stored, DroppedValues& dropped) {
  if (!stored.is_object()) {
    dropped.add("the stored games (not a map)");
    return;
  }
  for (const auto& [key, record] : stored.items()) {
    const std::string label = "stored game " + key;
    std::optional<Play> play = Play::fromJson(record, label, dropped);
    if (!play) continue;
    // A record whose own mode, theme and difficulty build a different key from the one it sits
    // under is refused, as a game of 2_purple_5 stored under 1_purple_5 would be.
    if (play->key() == key) {
      plays_.emplace(key, std::make_shared<Play>(std::move(*play)));
    } else {
      dropped.add(label + " (stored under another game's name)");
    }
  }
}

void Save::loadBest(const nlohmann::json& stored, DroppedValues& dropped) {
  if (!stored.is_object()) {
    dropped.add("the best scores (not a map)");
    return;
  }
  for (const auto& [key, score] : stored.items()) {
    // Keys that name no playable combination, and scores outside 0..999,999,999, are dropped one
    // by one; the rest of the map still loads.
    if (Play::isKey(key) && StoredRecord::isIntegerIn(score, 0, Play::MAX_COUNT)) {
      best_.emplace(key, score.get<int>());
    } else {
      dropped.add("best score " + key);
    }
  }
}

void Save::adoptSystemLanguage() {
  if (data_.lang != SaveData::LANG_UNCHOSEN) return;
  // Only the first two letters of the system language count, lowercased: EN-us gives en. A
  // language isLanguage refuses leaves the choice open.
  std::string system = fl::Capabilities::language().substr(0, 2);
  for (char& c : system) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (core::isLanguage(system)) data_.lang = system;
}

void Save::save() {
  if (!so_) return;
  nlohmann::json plays = nlohmann::json::object();
  for (const auto& [key, play] : plays_) plays[key] = play->toJson();
  so_->data()["save"] = data_.toJson();
  so_->data()["plays"] = std::move(plays);
  so_->data()["best"] = best_;
  // The entries are set on the object before the flush; a failed flush calls the handler only when
  // one is set.
  const std::error_code failed = so_->flush();
  if (failed && onFailure_) onFailure_(so_->path(), failed);
}

int Save::bestScore(const PlayKey& key) const {
  const auto found = best_.find(key);
  return found == best_.end() ? 0 : found->second;
}

bool Save::raiseBest(const PlayKey& key, int score) {
  // Equal scores change nothing; a key without an entry counts as 0, so any first positive score
  // is stored.
  if (score <= bestScore(key)) return false;
  best_.insert_or_assign(key, score);
  return true;
}

void Save::changeSettings(Write when, const std::function<void(SaveData&)>& change) {
  const SaveData before = data_;
  change(data_);
  // Write::NOW saves only when the change altered the settings; any other Write leaves the change
  // for a later save.
  if (when == Write::NOW && data_ != before) save();
}

void Save::setPlay(std::shared_ptr<Play> play) {
  if (!play) return;
  data_.lastPlay = play->key();
  // Replaces any earlier game of the same combination.
  plays_.insert_or_assign(*data_.lastPlay, std::move(play));
}

std::shared_ptr<Play> Save::getPlay(int mode, const std::string& theme, int hard) const {
  const auto found = plays_.find(Play::key(mode, theme, hard));
  return found == plays_.end() ? nullptr : found->second;
}

void Save::delPlay(int mode, const std::string& theme, int hard) {
  const PlayKey key = Play::key(mode, theme, hard);
  plays_.erase(key);
  if (data_.lastPlay == key) data_.lastPlay.reset();
}

std::shared_ptr<Play> Save::getLastPlay() const {
  if (!data_.lastPlay) return nullptr;
  const auto found = plays_.find(*data_.lastPlay);
  return found == plays_.end() ? nullptr : found->second;
}

}  // namespace tavrin::game

#include "game/store/Save.h"

#include <cctype>

#include "core/Globals.h"
#include "game/store/StoreName.h"
#include "game/store/StoredRecord.h"
#include "platform/Capabilities.h"

namespace tavrin::game {

std::shared_ptr<Save> Save::create() {
  std::shared_ptr<Save> save(new Save());
  core::Globals::set("save", save);
  return save;
}

Save::Save() : _def(SaveData::defaults()) { load(); }

void Save::load() {
  _so = fl::SharedObject::getLocal(STORE_NAME);
  _data = _def;
  _plays.clear();
  _best.clear();
  if (_so) {
    DroppedValues dropped;
    loadStored(_so->data(), dropped);
    if (!dropped.empty()) _so->keepOriginal(dropped.list());
  }
  adoptSystemLanguage();
}

void Save::loadStored(const nlohmann::json& stored, DroppedValues& dropped) {
  const auto settings = stored.find("save");
  const auto plays = stored.find("plays");
  const auto best = stored.find("best");
  // An empty entry holds nothing to lose.
  const auto holds = [&stored](nlohmann::json::const_iterator entry) {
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
    _data = SaveData::fromJson(*settings, dropped);
  } else {
    dropped.add("the settings (not a record)");
  }
  if (hasPlays) loadPlays(*plays, dropped);
  if (holds(best)) loadBest(*best, dropped);
  // A stored game's best counts too, as in stores written before the scores had their own entry.
  for (const auto& [key, play] : _plays) raiseBest(key, play->bestScore);
  if (_data.lastPlay && !_plays.contains(*_data.lastPlay)) _data.lastPlay.reset();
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
    if (play->key() == key) {
      _plays.emplace(key, std::make_shared<Play>(std::move(*play)));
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
    if (Play::isKey(key) && StoredRecord::isIntegerIn(score, 0, Play::MAX_COUNT)) {
      _best.emplace(key, score.get<int>());
    } else {
      dropped.add("best score " + key);
    }
  }
}

void Save::adoptSystemLanguage() {
  if (_data.lang != SaveData::LANG_UNCHOSEN) return;
  std::string system = fl::Capabilities::language().substr(0, 2);
  for (char& c : system) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (SaveData::isLang(system)) _data.lang = system;
}

void Save::save() {
  if (!_so) return;
  nlohmann::json plays = nlohmann::json::object();
  for (const auto& [key, play] : _plays) plays[key] = play->toJson();
  _so->data()["save"] = _data.toJson();
  _so->data()["plays"] = std::move(plays);
  _so->data()["best"] = _best;
  _so->flush();
}

int Save::bestScore(const PlayKey& key) const {
  const auto found = _best.find(key);
  return found == _best.end() ? 0 : found->second;
}

bool Save::raiseBest(const PlayKey& key, int score) {
  if (score <= bestScore(key)) return false;
  _best.insert_or_assign(key, score);
  return true;
}

void Save::changeSettings(const std::function<void(SaveData&)>& change) {
  const SaveData before = _data;
  change(_data);
  if (_data != before) save();
}

void Save::setPlay(std::shared_ptr<Play> play) {
  if (!play) return;
  _data.lastPlay = play->key();
  _plays.insert_or_assign(*_data.lastPlay, std::move(play));
}

std::shared_ptr<Play> Save::getPlay(int mode, const std::string& theme, int hard) const {
  const auto found = _plays.find(Play::key(mode, theme, hard));
  return found == _plays.end() ? nullptr : found->second;
}

void Save::delPlay(int mode, const std::string& theme, int hard) {
  const PlayKey key = Play::key(mode, theme, hard);
  _plays.erase(key);
  if (_data.lastPlay == key) _data.lastPlay.reset();
}

std::shared_ptr<Play> Save::getLastPlay() const {
  if (!_data.lastPlay) return nullptr;
  const auto found = _plays.find(*_data.lastPlay);
  return found == _plays.end() ? nullptr : found->second;
}

}  // namespace tavrin::game

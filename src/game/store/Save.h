#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/store/DroppedValues.h"
#include "game/store/Play.h"
#include "game/store/SaveData.h"
#include "platform/files/SharedObject.h"

namespace tavrin::game {

// What the player's machine remembers between runs: the settings, one stored game per
// combination of mode, theme and difficulty, and the best score of each combination, which
// outlives its games. Changes stay in memory until the next save, except for settings changed
// through changeSettings.
class Save {
 public:
  static constexpr std::string_view LANGS = SaveData::LANGS;

  // Loads the settings and stored games and registers the store in Globals as "save".
  static std::shared_ptr<Save> create();

  Save(const Save&) = delete;
  Save& operator=(const Save&) = delete;

  // Writes the settings and every stored game; does nothing when there is no storage.
  void save();

  // Stores play under its key, replacing a game of that key, and makes it the last game.
  void setPlay(std::shared_ptr<Play> play);
  // The stored game of that combination, or null.
  std::shared_ptr<Play> getPlay(int mode, const std::string& theme, int hard) const;
  // Forgets the game of that combination; when it was the last game, there is no last game.
  void delPlay(int mode, const std::string& theme, int hard);
  // The game stored most recently, or null.
  std::shared_ptr<Play> getLastPlay() const;

  // The best score ever reached in a combination; 0 before its first game ends or is stored.
  int bestScore(const PlayKey& key) const;
  // Raises the best score of a combination to score; true when it rose.
  bool raiseBest(const PlayKey& key, int score);

  // Lets change edit the settings and writes the store at once when they changed, so that a
  // setting survives a run that ends without a clean exit.
  void changeSettings(const std::function<void(SaveData&)>& change);

  // The settings in use; read and written by key by the rest of the program.
  SaveData data_;

 private:
  Save();

  void load();
  void loadStored(const nlohmann::json& stored, DroppedValues& dropped);
  void loadPlays(const nlohmann::json& stored, DroppedValues& dropped);
  void loadBest(const nlohmann::json& stored, DroppedValues& dropped);
  void adoptSystemLanguage();

  std::map<PlayKey, std::shared_ptr<Play>> plays_;
  std::map<PlayKey, int> best_;
  std::shared_ptr<fl::SharedObject> so_;  // null when there is no storage
  SaveData def_;
};

}  // namespace tavrin::game

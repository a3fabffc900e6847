#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "game/store/DroppedValues.h"
#include "game/store/Play.h"
#include "game/store/SaveData.h"
#include "platform/files/SharedObject.h"

namespace tavrin::game {

// What the player's machine remembers between runs: the settings, one stored game per
// combination of mode, theme and difficulty, and the best score of each combination, which
// outlives its games. Changes stay in memory until the next save, except for settings changed
// with Write::NOW.
class Save {
 public:
  // Loads the settings and stored games.
  static std::shared_ptr<Save> create();

  Save(const Save&) = delete;
  Save& operator=(const Save&) = delete;

  // Writes the settings and every stored game; does nothing when there is no storage. A save
  // that fails changes nothing in memory: the next one writes everything again.
  void save();
  // What hears of each failed save: the store's file and what stood in the way.
  using FailureHandler = std::function<void(const std::string& file, std::error_code why)>;
  void onFailure(FailureHandler handler) { onFailure_ = std::move(handler); }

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

  // When a change of the settings reaches the disk.
  enum class Write {
    NOW,        // at once when something changed: survives a run that ends without a clean exit
    WITH_SAVE,  // with the next save
  };

  // The settings in use.
  const SaveData& data() const { return data_; }
  // Lets change edit the settings, the only way they change.
  void changeSettings(Write when, const std::function<void(SaveData&)>& change);

 private:
  Save();

  void load();
  void loadStored(const nlohmann::json& stored, DroppedValues& dropped);
  void loadPlays(const nlohmann::json& stored, DroppedValues& dropped);
  void loadBest(const nlohmann::json& stored, DroppedValues& dropped);
  void adoptSystemLanguage();

  SaveData data_;
  std::map<PlayKey, std::shared_ptr<Play>> plays_;
  std::map<PlayKey, int> best_;
  std::shared_ptr<fl::SharedObject> so_;  // null when there is no storage
  FailureHandler onFailure_;
  SaveData def_;
};

}  // namespace tavrin::game

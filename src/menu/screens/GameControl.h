#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/rules/GameMode.h"
#include "menu/screens/PlayState.h"
#include "online/ScoreQuery.h"
#include "online/UserData.h"

namespace tavrin::game {
class Board;
}

namespace tavrin::menu {

// What the menu asks of the controller of the game: starting, pausing and ending games, the
// combination of the next game, the play state, the leaderboard, and the board being played.
class GameControl {
 public:
  // Which game start() plays when no board is paused.
  enum class Continue {
    CONTINUE_NONE,  // a new game of the chosen combination
    CONTINUE_OLD,   // the stored game of the chosen mode, theme and difficulty
    CONTINUE_LAST,  // the game stored last
  };
  // What pause() does with the game of the board.
  enum class Pause {
    PAUSE_KEEP,  // stores it, to be continued
    PAUSE_DROP,  // deletes it: it is over
  };

  // Reads ahead what a game of the chosen theme needs, while the play screen stands.
  virtual void prepareGame() = 0;
  // Shows a paused board again, or builds the board of the game that how names.
  virtual void start(Continue how) = 0;
  // Fades the board out and stores or deletes its game; play stops.
  virtual void pause(Pause how) = 0;
  // Replaces the board by a new game of the chosen combination.
  virtual void restart() = 0;
  // Stores a game that is being played, then drops the board; nothing without a board.
  virtual void finish() = 0;
  // Chooses the mode of the next game by name: "classic", "action" or "time", exactly.
  virtual void mode(std::string_view name) = 0;
  // Chooses the difficulty of the next game by name: "easy", "medium" or "hard", exactly.
  virtual void hard(std::string_view name) = 0;
  // The mode and difficulty of the next game.
  virtual game::GameMode mode() const = 0;
  virtual int hard() const = 0;
  // The menu sets STATE_PLAY when it shows the game screen.
  virtual void setState(PlayState state) = 0;
  // Asks for, and sends to, the leaderboard of the combination chosen in the menu.
  virtual void loadScores(online::ScoreQuery query, online::UserData::Callback callback) = 0;
  virtual void submitScore(const std::string& name, int score,
                           online::UserData::Callback callback) = 0;
  // The board of the game being played or paused, or null.
  virtual const std::shared_ptr<game::Board>& board() const = 0;

 protected:
  ~GameControl() = default;
};

}  // namespace tavrin::menu

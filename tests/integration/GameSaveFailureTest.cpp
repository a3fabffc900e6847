#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "support/FileSizeLimit.h"
#include "support/GameRun.h"

namespace {

using tavrin::game::Game;
using tavrin::game::Save;
using tavrin::game::SaveData;
using testing::HasSubstr;
using testing_support::GameRun;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game in progress whose saves fail (the disk full) until they work again: the player is told
// once, the frames go on as if the box had not stood, and the first save that works keeps it all.
TEST(GameSaveFailure, TheFirstFailureIsToldOnceAndTheNextSaveThatWorksKeepsEverything) {
  GameRun g;
  g.frames(4);
  auto game = g.game();
  ASSERT_TRUE(game->isActive());
  game->save()->changeSettings(Save::Write::NOW, [](SaveData& settings) { settings.lang = "de"; });
  const std::string before = readFile(g.storeFile());
  ASSERT_FALSE(before.empty());
  auto& backend = g.run().backend();
  backend.setMessageBoxTime(60000);  // the player reads it for a minute
  game->start(Game::CONTINUE_NONE);
  game->setState(Game::STATE_PLAY);
  g.frames(10);

  // The failures' lines go to stderr uncaptured: a captured stderr is a file, held to the limit.
  {
    testing_support::FileSizeLimit full(before.size());
    game->pause(Game::PAUSE_KEEP);  // leaving the game stores it
    ASSERT_EQ(backend.messageBoxes().size(), 1u);
    EXPECT_EQ(backend.messageBoxes()[0].title, "Vestrel Vudev");
    EXPECT_THAT(backend.messageBoxes()[0].message,
                HasSubstr("Der Spielstand kann nicht gespeichert werden: File too large.\n" +
                          g.storeFile().string() + "\n"));
    g.frames(1, 33);
    EXPECT_EQ(game->tick(), 33);

    game->start(Game::CONTINUE_LAST);
    game->setState(Game::STATE_PLAY);
    g.frames(10);
    g.focus(false);  // stored as it stands, and failing again
    g.focus(true);
    game->save()->changeSettings(Save::Write::NOW,
                                 [](SaveData& settings) { settings.music = -0.2; });
  }
  EXPECT_EQ(backend.messageBoxes().size(), 1u);
  EXPECT_EQ(readFile(g.storeFile()), before);

  g.frames(10);
  g.focus(false);  // the disk has room again
  const auto stored = nlohmann::json::parse(readFile(g.storeFile()));
  const auto play = game->board()->getPlay(game->theme()->id());
  EXPECT_EQ(stored["plays"][play->key()], play->toJson());
  EXPECT_EQ(stored["save"]["lastPlay"], play->key());
  EXPECT_EQ(stored["save"]["lang"], "de");
  EXPECT_EQ(stored["save"]["music"], -0.2);
  EXPECT_EQ(backend.messageBoxes().size(), 1u);
}

}  // namespace

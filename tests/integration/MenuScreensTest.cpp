/*
 * Drives the menu's screens through MenuRun, with sound stored as 1 and music as 0.6 before each
 * test. Helpers open a screen and wait for it to settle, click a button by id, read a SwapButton's
 * state, and read a value as written in the store file. The tests check the stored convention: a
 * negative value means switched off and its size is the volume. They also check that switches and
 * volume steps keep the store, the sound manager and the buttons in step. Further tests cover what
 * the main, play, game and end screens show from stored settings and plays.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "core/Param.h"
#include "core/SoundMan.h"
#include "game/board/Board.h"
#include "menu/screens/Menu.h"
#include "menu/widgets/GroupButton.h"
#include "menu/widgets/Text.h"
#include "support/MenuRun.h"

namespace {

using tavrin::core::SoundMan;
using tavrin::game::Board;
using tavrin::game::Play;
using tavrin::menu::GroupButton;
using tavrin::menu::SwapButton;
using tavrin::menu::Text;
using testing_support::MenuRun;

// The menu on a screen of the test's choosing, with the stored defaults of sound and music.
class MenuScreensTest : public ::testing::Test, protected MenuRun {
 protected:
  // The menu must exist and settle before the settings are written, so the stored values are the
  // ones the tests open screens with.
  void SetUp() override {
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(settle());
    game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE, [](auto& settings) {
      settings.sound = 1;
      settings.music = 0.6;
    });
  }
  void open(const std::string& screen) {
    menu->show(screen);
    ASSERT_TRUE(settle());
  }
  // A click on a button of the standing screen, by its id (whether its picture is drawn or not).
  void press(const std::string& id) {
    ASSERT_TRUE(settle());
    auto button = menu->item(id);
    ASSERT_NE(button, nullptr) << id;
    fl::MouseEvent click(fl::MouseEvent::CLICK, 0, 0);
    button->dispatchEvent(click);
  }
  // True only for a SwapButton whose state is 1. A missing id or another kind of item gives false.
  bool selected(const std::string& id) {
    auto button = menu->item<SwapButton>(id);
    return button && button->onoff() == 1;
  }
  // A setting as the store file writes it, after writing the store.
  std::string storedText(const std::string& key) {
    game->save()->save();
    std::ifstream in(g.storeFile());
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string label = "\"" + key + "\":";
    const auto at = file.find(label);
    if (at == std::string::npos) return "<none>";
    const auto from = at + label.size();
    return file.substr(from, file.find_first_of(",}", from) - from);
  }
  std::string text(const std::string& id) {
    auto item = menu->item<Text>(id);
    return item ? item->text() : "<none>";
  }
};

// Music starts at 0.6: step 3 is selected and the switch is not (a selected switch means off).
// Switching off stores -0.6 and keeps step 3. Step 5 while off stores -1 and stays off. Switching
// on stores 1 and plays at volume 1. Switching off again stops the playing music.
TEST_F(MenuScreensTest, MusicSwitchAndStepsKeepStoreManagerAndPicturesInStep) {
  open("settings_main");
  auto& sounds = SoundMan::self();
  auto& settings = game->save()->data();
  EXPECT_TRUE(selected("music3"));
  EXPECT_FALSE(selected("music"));

  // Off even when nothing was playing, so that the next theme stays silent.
  sounds.stopMusic();
  // The switch goes by the setting, not by whether music is playing.
  ASSERT_TRUE(sounds.musicOn());
  press("music");
  EXPECT_DOUBLE_EQ(*settings.music, -0.6);
  EXPECT_FALSE(sounds.musicOn());
  EXPECT_FALSE(sounds.isMusic());
  EXPECT_TRUE(selected("music"));
  EXPECT_TRUE(selected("music3"));

  press("music5");
  EXPECT_DOUBLE_EQ(*settings.music, -1);
  EXPECT_FALSE(sounds.musicOn());
  EXPECT_TRUE(selected("music5"));
  EXPECT_FALSE(selected("music3"));

  press("music");
  EXPECT_DOUBLE_EQ(*settings.music, 1);
  EXPECT_TRUE(sounds.musicOn());
  EXPECT_DOUBLE_EQ(sounds.musicVol(), 1);
  EXPECT_TRUE(sounds.isMusic());
  EXPECT_FALSE(selected("music"));

  press("music");  // while it plays
  EXPECT_DOUBLE_EQ(*settings.music, -1);
  EXPECT_FALSE(sounds.musicOn());
  EXPECT_FALSE(sounds.isMusic());
}

// What the store file says after each press: the steps are the five fifths as written, not
// products of a fifth (3 * 0.2 is 0.6000000000000001).
TEST_F(MenuScreensTest, VolumeStepsAreStoredAsExactFifths) {
  // Steps pressed while music is off stay negative: after "music" turns off at "1.0", "music3"
  // stores "-0.6". Whole values are written with a decimal point ("1.0").
  open("settings_main");
  const struct {
    const char* press;
    const char* key;
    const char* stored;
  } cases[] = {
      {"sound1", "sound", "0.2"},  {"sound2", "sound", "0.4"}, {"sound3", "sound", "0.6"},
      {"sound4", "sound", "0.8"},  {"sound5", "sound", "1.0"}, {"music1", "music", "0.2"},
      {"music2", "music", "0.4"},  {"music3", "music", "0.6"}, {"music4", "music", "0.8"},
      {"music5", "music", "1.0"},  {"music", "music", "-1.0"}, {"music3", "music", "-0.6"},
      {"music4", "music", "-0.8"},
  };
  for (const auto& c : cases) {
    press(c.press);
    EXPECT_EQ(storedText(c.key), c.stored) << c.press;
  }
}

// A step pressed while the effects are off changes the volume the manager uses (0.6) but keeps the
// stored sign negative and the switch off. The ball style's group does not disturb the sound
// steps.
TEST_F(MenuScreensTest, EffectStepsAndSwitchKeepTheOtherHalfOfTheSetting) {
  open("settings_main");
  auto& sounds = SoundMan::self();
  auto& settings = game->save()->data();
  press("sound2");
  EXPECT_DOUBLE_EQ(*settings.sound, 0.4);
  EXPECT_DOUBLE_EQ(sounds.soundVol(), 0.4);
  for (const char* step : {"sound1", "sound3", "sound4", "sound5"}) EXPECT_FALSE(selected(step));
  EXPECT_TRUE(selected("sound2"));

  press("sound");
  press("sound3");  // while off: the volume changes, the switch stays off
  EXPECT_DOUBLE_EQ(*settings.sound, -0.6);
  EXPECT_DOUBLE_EQ(sounds.soundVol(), 0.6);
  EXPECT_FALSE(sounds.soundOn());
  press("sound");
  EXPECT_DOUBLE_EQ(*settings.sound, 0.6);
  EXPECT_TRUE(sounds.soundOn());

  press("balls");
  EXPECT_EQ(settings.balls, "balls");
  EXPECT_TRUE(selected("balls"));
  EXPECT_FALSE(selected("gems"));
  EXPECT_TRUE(selected("sound3")) << "other groups are left alone";
}

// Stored sound -0.6 shows the switch selected (off) and step 3. Music 0.6 from SetUp shows step 3
// with the switch not selected.
TEST_F(MenuScreensTest, TheSettingsScreenShowsTheStoredLevels) {
  game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE, [](auto& settings) {
    settings.sound = -0.6;
    settings.balls = "carved";
  });
  open("settings_main");
  EXPECT_TRUE(selected("sound"));
  EXPECT_TRUE(selected("sound3"));
  EXPECT_FALSE(selected("sound5"));
  EXPECT_FALSE(selected("music"));
  EXPECT_TRUE(selected("music3"));
  EXPECT_TRUE(selected("carved"));
  EXPECT_FALSE(selected("balls"));
}

// The shared switch negates both stored values, keeping their sizes: 1 becomes -1 and 0.6 becomes
// -0.6. A second press restores both.
TEST_F(MenuScreensTest, OneSwitchTurnsBothOffAndOnAtTheirVolumes) {
  auto& settings = game->save()->data();
  auto& sounds = SoundMan::self();
  open("main");
  press("soundmusic");
  EXPECT_DOUBLE_EQ(*settings.sound, -1);
  EXPECT_DOUBLE_EQ(*settings.music, -0.6);
  EXPECT_FALSE(sounds.soundOn());
  EXPECT_FALSE(sounds.musicOn());
  EXPECT_TRUE(selected("soundmusic"));
  press("soundmusic");
  EXPECT_DOUBLE_EQ(*settings.sound, 1);
  EXPECT_DOUBLE_EQ(*settings.music, 0.6);
  EXPECT_TRUE(sounds.soundOn());
  EXPECT_TRUE(sounds.musicOn());
}

TEST_F(MenuScreensTest, MainShowsTheStoredSwitchAndTheLastGame) {
  struct Case {
    double sound, music;
    bool stored, allOff;
  };
  // The switch shows off only when both values are negative. The resume button follows whether a
  // last play is stored. The play stored in the first case stays for the later ones.
  for (const Case c :
       {Case{-1, -0.6, true, true}, Case{-1, 0.6, false, false}, Case{1, -0.6, false, false}}) {
    // The trace labels the cases -10.6, -9.4 and 9.4 (sound times 10 plus music).
    SCOPED_TRACE(c.sound * 10 + c.music);
    game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                 [&](auto& settings) { settings.sound = c.sound; });
    game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                                 [&](auto& settings) { settings.music = c.music; });
    if (c.stored) game->save()->setPlay(std::make_shared<Play>(Play::newGame(1, "red", 4)));
    open("main");
    EXPECT_EQ(selected("soundmusic"), c.allOff);
    EXPECT_EQ(menu->item("resume")->visible(), game->save()->data().lastPlay.has_value());
  }
}

TEST_F(MenuScreensTest, PlayShowsTheStoredScoresOrHowToPlayTheChosenLength) {
  game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                               [&](auto& settings) { settings.theme = "purple"; });
  // With no stored play for the chosen combination, the how-to text for this length shows, with a
  // 5 in it and no "[bc]" markup left. The continue button stays hidden.
  clickAction("time");
  ASSERT_TRUE(settle());
  clickAction("medium");
  ASSERT_TRUE(settle());
  EXPECT_TRUE(menu->item("howto3")->visible());
  EXPECT_FALSE(menu->item("howto1")->visible());
  EXPECT_NE(text("howto3").find('5'), std::string::npos);
  EXPECT_EQ(text("howto3").find("[bc]"), std::string::npos);
  EXPECT_FALSE(menu->item("continue")->visible());

  // A stored play of mode 3 and difficulty 5 switches the play screen to scores: score and best,
  // each padded to six digits, on two lines.
  auto stored = std::make_shared<Play>(Play::newGame(3, "purple", 5));
  stored->score = 1234;
  stored->bestScore = 56789;
  game->save()->setPlay(stored);
  open("play");
  EXPECT_EQ(text("score"), "001234\n056789");
  for (const char* id : {"score", "curbest", "leaderboard", "resume", "continue"})
    EXPECT_TRUE(menu->item(id)->visible()) << id;
  EXPECT_FALSE(menu->item("howto3")->visible());
  EXPECT_FALSE(menu->item("help5_cursor")->visible());
}

TEST_F(MenuScreensTest, TheScoreCountsUpByTheLevelStepThenStandsAndTheEndShowsTheBoards) {
  open("game");
  auto& display = menu->scoreDisplay();
  auto score = menu->item<Text>("score");
  ASSERT_NE(score, nullptr);
  const auto boardWith = [this](int points, int hard) {
    Play play = Play::newGame(1, "purple", hard);
    play.score = points;
    return Board::create(play, game->theme()->bottle(), "balls");
  };
  // One frame of 33 ms, fed to every update.
  tavrin::core::Param frame;
  frame.init(33, 0, 0);
  struct Case {
    int hard;
    std::vector<std::string> shown;
  };
  // Starting from 0 toward 50 points, difficulty 4 counts in steps of 10 over five updates.
  // Difficulty 5 shows 30 and 60 before standing at 50. The step that reaches the last shown value
  // leaves the text scaled to 1.15, and the next update sets it back to 1.
  for (const auto& c : {Case{4, {"000010", "000020", "000030", "000040", "000050"}},
                        Case{5, {"000030", "000060", "000050"}}}) {
    SCOPED_TRACE(c.hard);
    open("game");
    score = menu->item<Text>("score");
    display.updateScore(frame, *boardWith(0, c.hard));
    EXPECT_EQ(score->text(), "000000") << "a new screen shows the score at once";
    const auto board = boardWith(50, c.hard);
    for (const auto& expected : c.shown) {
      display.updateScore(frame, *board);
      EXPECT_EQ(score->text(), expected);
    }
    EXPECT_DOUBLE_EQ(score->scale(), 1.15);
    display.updateScore(frame, *board);
    EXPECT_DOUBLE_EQ(score->scale(), 1);
    EXPECT_EQ(text("level"), "x1");
  }
  // settle fixes the shown score at 1230 even though this board holds 20, and the end screen shows
  // that value with the stored name.
  display.updateScore(frame, *boardWith(20, 4));
  display.settle(1230);  // the game ended before the count caught up
  game->save()->changeSettings(tavrin::game::Save::Write::WITH_SAVE,
                               [&](auto& settings) { settings.name = "ann"; });
  open("theend");
  EXPECT_EQ(text("score"), "001230");
  EXPECT_EQ(text("name"), "ann");
}

}  // namespace

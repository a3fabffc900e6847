#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Every name the game looks a picture, a sound or a music track up by, written once: the asset
// generator makes exactly these, the game asks for them and the tests check both. Plain C++ only,
// since the generator includes it too.
namespace tavrin::core::assets {

// Where the assets lie beside the program.
inline constexpr const char* IMAGE_LIBRARY = "img1024x600";
inline constexpr const char* DESCRIPTIONS = "xml1024x600";
inline constexpr const char* SOUND_FOLDER = "sounds";
inline constexpr const char* MUSIC_FOLDER = "music";

// The colour themes in the game's order; an id also names the theme's atlas and music track.
namespace theme {
inline constexpr const char* YELLOW = "yellow";
inline constexpr const char* RED = "red";
inline constexpr const char* PURPLE = "purple";
inline constexpr const char* ORANGE = "orange";
inline constexpr const char* GREEN = "green";
inline constexpr const char* CYAN = "cyan";
inline constexpr const char* BLUE = "blue";
}  // namespace theme
inline constexpr std::array<const char*, 7> THEMES = {theme::YELLOW, theme::RED,   theme::PURPLE,
                                                      theme::ORANGE, theme::GREEN, theme::CYAN,
                                                      theme::BLUE};

// Ball colours by their number less one (colour 1 is red); ball styles as the player picks them.
inline constexpr std::array<const char*, 7> BALL_COLORS = {"red",  "orange", "yellow", "green",
                                                           "cyan", "blue",   "purple"};
inline constexpr std::array<const char*, 3> BALL_STYLES = {"balls", "gems", "carved"};

// Tiles of the board atlas.
namespace board {
inline constexpr const char* ATLAS = "board";
inline constexpr const char* CELL = "cell";
inline constexpr const char* SELECT = "select";
inline constexpr const char* BLOW = "blow";  // frames blow0, blow1, ...
inline constexpr int BLOW_FRAMES = 5;
inline constexpr const char* STAR = "star";
inline constexpr const char* LEVEL_UP = "vestrelup";
}  // namespace board

// Tiles every theme atlas holds.
namespace themeTile {
inline constexpr const char* BOTTLE = "bottle";
inline constexpr const char* CONTENTS = "vestrel";
inline constexpr const char* SPARKLE = "star";  // frames star0, star1, ...
inline constexpr int SPARKLES = 7;
inline constexpr const char* BACK = "back";
}  // namespace themeTile

// Tiles of the menu atlas; a switch or group button also has its name + "_sel" (its other state).
namespace menu {
inline constexpr const char* ATLAS = "menu";
inline constexpr const char* SELECTED = "_sel";
inline constexpr const char* LOGO = "tavrin";
inline constexpr const char* TITLE = "title";
// Language buttons in the order they stand on the screen; their captions are texts.
inline constexpr std::array<const char*, 6> LANGUAGES = {"eng", "deu", "fra", "esp", "rus", "bel"};
inline constexpr const char* CLASSIC = "classic";
inline constexpr const char* ACTION = "action";
inline constexpr const char* TIME = "time";
inline constexpr const char* SETTINGS = "settings";
inline constexpr const char* SOUND_MUSIC = "soundmusic";  // switch: "_sel" is all off
inline constexpr const char* LANG = "lang";
inline constexpr const char* ABOUT = "about";
inline constexpr const char* RESUME = "resume";
inline constexpr const char* EXIT = "non";
// Leaderboard rows show the player's country as the flag tile named by its lower-case code.
inline constexpr std::array<const char*, 71> FLAGS = {
    "ae", "ar", "at", "au", "be", "bg", "br", "by", "ca", "ch", "cl", "cn", "co", "cz", "de",
    "dk", "dz", "ec", "ee", "eg", "es", "fi", "fr", "gb", "gr", "hk", "hr", "hu", "id", "ie",
    "il", "in", "ir", "it", "jp", "ke", "kr", "kz", "lt", "lv", "ma", "md", "mx", "my", "ng",
    "nl", "no", "nz", "pe", "ph", "pk", "pl", "pt", "ro", "ru", "sa", "sd", "se", "si", "sk",
    "sy", "th", "tn", "tr", "tw", "ua", "us", "uz", "ve", "vn", "za"};
inline constexpr const char* UNKNOWN_FLAG = "xx";
// The theme buttons are named after their themes (THEMES); the ball-style buttons after their
// styles (BALL_STYLES), and those are switches too.
inline constexpr const char* BACK = "back";
inline constexpr const char* EASY = "easy";      // lines of 4
inline constexpr const char* MEDIUM = "medium";  // lines of 5
inline constexpr const char* UNDO = "undo";
inline constexpr const char* LEADERBOARD = "leaderboard";
inline constexpr const char* CONTINUE = "continue";
inline constexpr const char* PLAY = "play";
inline constexpr const char* YES = "yes";
inline constexpr const char* RESTART = "restart";
inline constexpr const char* SOUND = "sound";  // switch: "_sel" is off
inline constexpr const char* MUSIC = "music";  // switch: "_sel" is off
// Volume steps: SOUND or MUSIC followed by 1 to VOLUME_STEPS, each a switch.
inline constexpr int VOLUME_STEPS = 5;
// The leaderboard's time ranges, each a switch; their captions are texts.
inline constexpr std::array<const char*, 4> RANGES = {"today", "last7days", "last30days",
                                                      "alltime"};
inline constexpr const char* SWIPE_HINT = "cursor_swipe";
// Leaderboard row stripes by the row's parity, centred on the row's origin.
inline constexpr const char* ROW_EVEN = "even";
inline constexpr const char* ROW_ODD = "odd";
}  // namespace menu

// The how-to hints: library movie clips "help<line length>_cursor" for the lengths the menu offers.
namespace hint {
inline constexpr std::array<int, 2> LINE_LENGTHS = {4, 5};
}  // namespace hint

// Sound effects, in the order the game loads them.
namespace sound {
inline constexpr const char* CLICK = "click";
inline constexpr const char* SELECT = "select";
inline constexpr const char* MOVE = "move";
inline constexpr const char* NO_MOVE = "nomove";
inline constexpr const char* LINE = "line";
inline constexpr const char* LEVEL_UP = "levelup";
inline constexpr const char* END = "end";
inline constexpr const char* JINGLE = "tavrin";
}  // namespace sound
inline constexpr std::array<const char*, 8> SOUNDS = {
    sound::CLICK, sound::SELECT,   sound::MOVE, sound::NO_MOVE,
    sound::LINE,  sound::LEVEL_UP, sound::END,  sound::JINGLE};

inline std::string frameTile(std::string_view base, int frame) {
  return std::string(base) + std::to_string(frame);
}
inline std::string ballTile(std::string_view style, std::string_view color) {
  return std::string(style) + "_" + std::string(color);
}
inline std::string selectedTile(std::string_view button) {
  return std::string(button) + menu::SELECTED;
}
inline std::string hintSymbol(int lineLength) {
  return "help" + std::to_string(lineLength) + "_cursor";
}
// A hint's frames are the tiles symbol0, symbol1, ... of an atlas of its own.
inline std::string hintDescription(std::string_view symbol) {
  return std::string(DESCRIPTIONS) + "/" + std::string(symbol) + ".xml";
}
// The library symbol of an atlas picture, and the image id the game loads it by.
inline std::string symbolOf(std::string_view atlas) { return std::string(atlas) + "_png"; }
inline std::string imageIdOf(std::string_view atlas) {
  return std::string(IMAGE_LIBRARY) + ":" + symbolOf(atlas);
}
// Files relative to the program's folder.
inline std::string soundFile(std::string_view name) { return std::string(name) + ".ogg"; }
inline std::string musicFile(std::string_view themeId) {
  return std::string(MUSIC_FOLDER) + "/" + std::string(themeId) + ".ogg";
}

// One atlas and every tile in it.
struct AtlasNames {
  std::string id;           // names the picture and its library symbol
  std::string description;  // the atlas description, relative to the program's folder
  std::vector<std::string> tiles;
};

inline std::string boardDescription() { return std::string(DESCRIPTIONS) + "/board.xml"; }
inline std::string themeDescription(std::string_view id) {
  return std::string(DESCRIPTIONS) + "/themes/" + std::string(id) + ".xml";
}

inline std::string menuDescription() { return std::string(DESCRIPTIONS) + "/menu.xml"; }

inline std::vector<std::string> flagTiles() {
  std::vector<std::string> tiles(menu::FLAGS.begin(), menu::FLAGS.end());
  tiles.push_back(menu::UNKNOWN_FLAG);
  return tiles;
}

inline std::string volumeStepTile(std::string_view channel, int step) {
  return frameTile(channel, step);
}

// The buttons with two pictures: their names, each also with "_sel".
inline std::vector<std::string> menuSwitches() {
  std::vector<std::string> switches = {menu::SOUND_MUSIC, menu::SOUND, menu::MUSIC};
  switches.insert(switches.end(), BALL_STYLES.begin(), BALL_STYLES.end());
  for (const char* channel : {menu::SOUND, menu::MUSIC}) {
    for (int step = 1; step <= menu::VOLUME_STEPS; ++step) {
      switches.push_back(volumeStepTile(channel, step));
    }
  }
  switches.insert(switches.end(), menu::RANGES.begin(), menu::RANGES.end());
  return switches;
}

inline std::vector<std::string> menuTiles() {
  std::vector<std::string> tiles = {menu::LOGO, menu::TITLE};
  tiles.insert(tiles.end(), menu::LANGUAGES.begin(), menu::LANGUAGES.end());
  for (std::string& flag : flagTiles()) tiles.push_back(std::move(flag));
  for (const char* button :
       {menu::CLASSIC, menu::ACTION,  menu::TIME,        menu::SETTINGS, menu::LANG,
        menu::ABOUT,   menu::RESUME,  menu::EXIT,        menu::BACK,     menu::EASY,
        menu::MEDIUM,  menu::UNDO,    menu::LEADERBOARD, menu::CONTINUE, menu::PLAY,
        menu::YES,     menu::RESTART, menu::SWIPE_HINT,  menu::ROW_EVEN, menu::ROW_ODD}) {
    tiles.push_back(button);
  }
  tiles.insert(tiles.end(), THEMES.begin(), THEMES.end());
  for (const std::string& name : menuSwitches()) {
    tiles.push_back(name);
    tiles.push_back(selectedTile(name));
  }
  return tiles;
}

inline std::vector<std::string> boardTiles() {
  std::vector<std::string> tiles = {board::CELL, board::SELECT, board::STAR, board::LEVEL_UP};
  for (const char* style : BALL_STYLES) {
    for (const char* color : BALL_COLORS) tiles.push_back(ballTile(style, color));
  }
  for (int frame = 0; frame < board::BLOW_FRAMES; ++frame) {
    tiles.push_back(frameTile(board::BLOW, frame));
  }
  return tiles;
}

// The themes' scenery: what each theme's code shows besides its bottle.
namespace scenery {

inline constexpr const char* BACK = themeTile::BACK;

inline constexpr const char* SAND = "sand";
inline constexpr int SAND_FRAMES = 4;

inline constexpr const char* BOAT0 = "boat0";
inline constexpr const char* BOAT1 = "boat1";

inline constexpr const char* TOP = "top";
inline constexpr const char* GALAXY = "galaxy";
inline constexpr const char* STAR = "star";
inline constexpr const char* METEOR = "meteor";
inline constexpr const char* BOTTOM = "bottom";

inline constexpr const char* TREE = "tree";
inline constexpr const char* TREE_LEAVES0 = "tree_leaves0";
inline constexpr const char* TREE_LEAVES1 = "tree_leaves1";
inline constexpr const char* LEAF = "leaf";
inline constexpr int LEAF_FRAMES = 2;

inline constexpr const char* CLOUD0 = "cloud0";
inline constexpr const char* CLOUD1 = "cloud1";
inline constexpr const char* TREE_LEFT = "tree_left";
inline constexpr const char* LEAVES = "leaves";
inline constexpr int LEAVES_FRAMES = 6;
inline constexpr const char* TREE_RIGHT = "tree_right";

inline constexpr const char* WAVES_UP = "up";
inline constexpr const char* WAVES_DOWN = "down";
inline constexpr int WAVE_FRAMES = 6;
inline constexpr const char* FISH0 = "fish0";
inline constexpr const char* FISH1 = "fish1";
inline constexpr const char* RAYS0 = "rays0";
inline constexpr const char* RAYS1 = "rays1";

inline constexpr const char* STARS0 = "stars0";
inline constexpr const char* STARS1 = "stars1";
inline constexpr const char* CLOUD = "cloud";

// The names of an animation's frames: base0, base1, ...
inline std::vector<std::string> frameNames(std::string_view base, int frames) {
  std::vector<std::string> names;
  for (int i = 0; i < frames; ++i) names.push_back(frameTile(base, i));
  return names;
}

// Every scenery tile a theme's code asks for, the background included; empty for an unknown id.
inline std::vector<std::string> tilesOf(std::string_view themeId) {
  auto with = [](std::vector<std::string> names, std::vector<std::string> more) {
    names.insert(names.end(), more.begin(), more.end());
    return names;
  };
  if (themeId == theme::YELLOW) return with({BACK}, frameNames(SAND, SAND_FRAMES));
  if (themeId == theme::RED) return {BACK, BOAT0, BOAT1};
  if (themeId == theme::PURPLE) return {TOP, GALAXY, STAR, METEOR, BOTTOM};
  if (themeId == theme::ORANGE)
    return with({BACK, TREE, TREE_LEAVES0, TREE_LEAVES1}, frameNames(LEAF, LEAF_FRAMES));
  if (themeId == theme::GREEN)
    return with({BACK, CLOUD0, CLOUD1, TREE_LEFT, TREE_RIGHT}, frameNames(LEAVES, LEAVES_FRAMES));
  if (themeId == theme::CYAN) {
    return with(with({BACK, FISH0, FISH1, RAYS0, RAYS1}, frameNames(WAVES_UP, WAVE_FRAMES)),
                frameNames(WAVES_DOWN, WAVE_FRAMES));
  }
  if (themeId == theme::BLUE) return {BACK, STARS0, STARS1, CLOUD};
  return {};
}

}  // namespace scenery

inline std::vector<std::string> themeScenery(std::string_view id) { return scenery::tilesOf(id); }

// The tiles every theme has: its bottle, what fills it and the level-up burst.
inline std::vector<std::string> themeBottleTiles() {
  std::vector<std::string> tiles = {themeTile::BOTTLE, themeTile::CONTENTS};
  for (int i = 0; i < themeTile::SPARKLES; ++i) tiles.push_back(frameTile(themeTile::SPARKLE, i));
  return tiles;
}

inline std::vector<std::string> themeTiles(std::string_view id) {
  std::vector<std::string> tiles = themeBottleTiles();
  for (std::string& tile : themeScenery(id)) tiles.push_back(std::move(tile));
  return tiles;
}

// Every atlas of the game: one line per atlas.
inline std::vector<AtlasNames> atlases() {
  std::vector<AtlasNames> all = {{board::ATLAS, boardDescription(), boardTiles()}};
  for (const char* id : THEMES) all.push_back({id, themeDescription(id), themeTiles(id)});
  all.push_back({menu::ATLAS, menuDescription(), menuTiles()});
  return all;
}

}  // namespace tavrin::core::assets

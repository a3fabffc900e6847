/*
 * Registers the art of the screens after the main one in the atlas. Most pictures go through
 * ButtonPainter::add with a shape, a colour and pictograms, often in a plain and a selected
 * version. The leaderboard's row bands and the swipe hint are added as tiles with their own
 * painters. addScreenButtons runs the groups in turn and hands the shared icon set on to the swipe
 * hint's painter.
 */
#include "art/menu/ScreenButtons.h"

#include <string>

#include "art/BallPainter.h"
#include "art/ThemeStyle.h"
#include "art/menu/ButtonFaces.h"
#include "art/menu/MenuPalette.h"
#include "art/menu/RowStripe.h"
#include "art/menu/SwipeHint.h"
#include "core/AssetNames.h"

namespace assetgen::art {

namespace {

namespace assets = tavrin::core::assets;
namespace names = assets::menu;
using namespace menuPalette;

constexpr ButtonShape kTile = ButtonShape::ROUNDED_SQUARE;
constexpr ButtonShape kDisc = ButtonShape::DISC;

// The side passed to ButtonPainter::add for each kind of button.
constexpr int kThemeButton = 176;
constexpr int kDifficultyButton = 168;
constexpr int kStyleButton = 128;
constexpr int kBigButton = 116;
constexpr int kMediumButton = 100;
constexpr int kSmallButton = 88;
constexpr int kRangeButton = 96;
constexpr int kVolumeButton = 68;

// Ball colours by their index in the board's palette.
constexpr int kRedBall = 0;
constexpr int kYellowBall = 2;
constexpr int kCyanBall = 4;
constexpr int kPurpleBall = 6;

// A button of a group (or a switch) in both its pictures: dimmed, and lit in `color`.
void addPair(Atlas& atlas, const ButtonPainter& button, const std::string& name, int size,
             ButtonLook look, const Rgb& color, const FacePainter& picture = {}) {
  // The selected look is copied before `look` is moved into the first add; swapping these lines
  // would copy a moved-from look.
  ButtonLook selected = look;
  selected.color = color;
  button.add(atlas, name, size, std::move(look), picture);
  button.add(atlas, assets::selectedTile(name), size, std::move(selected), picture);
}

void addThemeButtons(Atlas& atlas, const ButtonPainter& button) {
  for (const ThemeStyle& style : themeStyles()) {
    // One theme tile per ThemeStyle, named by its id, in the theme's main colour with a face from
    // themeFace.
    button.add(atlas, style.id, kThemeButton, {kTile, style.main, "", ""}, themeFace(style));
  }
}

void addPlayButtons(Atlas& atlas, const ButtonPainter& button) {
  button.add(atlas, names::BACK, kSmallButton, {kDisc, kOrange, "outline/arrow-left", ""});
  button.add(atlas, names::EASY, kDifficultyButton, {kTile, kGreen, "", ""},
             ballLineFace(4, kYellowBall));
  button.add(atlas, names::MEDIUM, kDifficultyButton, {kTile, kRed, "", ""},
             ballLineFace(5, kCyanBall));
  button.add(atlas, names::LEADERBOARD, kMediumButton, {kDisc, kGold, "filled/trophy", ""});
  button.add(atlas, names::CONTINUE, kMediumButton,
             {kDisc, kBlue, "filled/player-play", "outline/history"});
  button.add(atlas, names::PLAY, kBigButton, {kDisc, kGreen, "filled/player-play", "outline/plus"});
  button.add(atlas, names::UNDO, kSmallButton, {kDisc, kTeal, "outline/arrow-back-up", ""});
  button.add(atlas, names::YES, kSmallButton, {kDisc, kGreen, "outline/check", ""});
  button.add(atlas, names::RESTART, kSmallButton, {kDisc, kOrange, "outline/refresh", ""});
}

void addSettingsButtons(Atlas& atlas, const ButtonPainter& button) {
  // The switches' "_sel" picture is the muted one.
  for (const auto& [name, pictogram] :
       {std::pair{names::SOUND, "outline/volume"}, std::pair{names::MUSIC, "outline/music"}}) {
    // Switches can't use addPair because the muted picture changes its pictogram as well as its
    // colour, e.g. "outline/volume" becomes "outline/volume-off" in kOff.
    button.add(atlas, name, kSmallButton, {kDisc, kTeal, pictogram, ""});
    button.add(atlas, assets::selectedTile(name), kSmallButton,
               {kDisc, kOff, std::string(pictogram) + "-off", ""});
  }

  const std::pair<BallStyle, int> ballOf[] = {{BallStyle::STONES, kRedBall},
                                              {BallStyle::GEMS, kPurpleBall},
                                              {BallStyle::SYMBOLS, kYellowBall}};
  for (const auto& [style, color] : ballOf) {
    // Each ball style gets a dimmed kOff tile and a lit kBlue one, both named from
    // tilePrefix(style) and showing a ball of the paired palette index.
    addPair(atlas, button, tilePrefix(style), kStyleButton, {kTile, kOff, "", ""}, kBlue,
            ballStyleFace(style, color));
  }
  for (const auto& [channel, color] :
       {std::pair{names::SOUND, kTeal}, std::pair{names::MUSIC, kPurple}}) {
    // Steps run from 1 to VOLUME_STEPS inclusive, so each channel gets 2 * VOLUME_STEPS tiles, lit
    // in the channel's colour.
    for (int step = 1; step <= names::VOLUME_STEPS; ++step) {
      addPair(atlas, button, assets::volumeStepTile(channel, step), kVolumeButton,
              {kTile, kOff, "", ""}, color, volumeFace(step, names::VOLUME_STEPS));
    }
  }
}

void addLeaderboardArt(Atlas& atlas, const ButtonPainter& button) {
  const char* pictograms[] = {"outline/calendar-event", "outline/calendar-week",
                              "outline/calendar-month", "outline/infinity"};
  // Pictogram i belongs to RANGES[i]; the assert stops the build if a range is added or removed
  // without its pictogram.
  static_assert(std::size(pictograms) == names::RANGES.size());
  for (std::size_t i = 0; i < names::RANGES.size(); ++i) {
    addPair(atlas, button, names::RANGES[i], kRangeButton, {kTile, kOff, pictograms[i], ""},
            kOrange);
  }
  for (const auto& [name, even] :
       {std::pair{names::ROW_EVEN, true}, std::pair{names::ROW_ODD, false}}) {
    // Row bands bypass ButtonPainter; the init-capture copies the flag into each painter.
    atlas.add(name, RowStripe::kWidth, RowStripe::kHeight,
              [even = even](cairo_t* cr, int w, int h) { RowStripe::paint(cr, even, w, h); });
  }
}

}  // namespace

void addScreenButtons(Atlas& atlas, const ButtonPainter& button,
                      std::shared_ptr<const IconSet> icons) {
  addThemeButtons(atlas, button);
  addPlayButtons(atlas, button);
  addSettingsButtons(atlas, button);
  addLeaderboardArt(atlas, button);
  // The swipe hint comes last and takes this function's share of the icon set.
  atlas.add(names::SWIPE_HINT, SwipeHint::kWidth, SwipeHint::kHeight,
            SwipeHint::painter(std::move(icons)));
}

}  // namespace assetgen::art

#pragma once

#include "art/menu/ButtonPainter.h"
#include "atlas/Atlas.h"

namespace assetgen::art {

// The buttons of the screens after the main one: theme and difficulty choice, the play, game,
// exit and end screens, the settings (ball styles, switches and volume steps), the leaderboard's
// ranges and rows, and the swipe hint.
void addScreenButtons(Atlas& atlas, const ButtonPainter& button,
                      std::shared_ptr<const IconSet> icons);

}  // namespace assetgen::art

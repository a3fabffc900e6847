/*
 * Builds the how-to hint for a line length n. Its id, help4_cursor for n of 4, names the library
 * clip. Update fetches and attaches that clip on the first visible frame, then fades like the
 * other passive items.
 */
#include "menu/widgets/Help.h"

#include <string>

#include "core/ClipLibrary.h"
#include "core/Config.h"

namespace tavrin::menu {

using core::Config;

std::string Help::hintId(int n) { return "help" + std::to_string(n) + "_cursor"; }

void Help::prepare(int n) { core::ClipLibrary::prepare(Config::IMGPATH + ":" + hintId(n)); }

ItemDef Help::hintDefinition(const ItemDef& data, int n) {
  // Only the place and delay are taken over: a hint is always visible.
  return {.type = ItemKind::HELP, .id = hintId(n), .x = data.x, .y = data.y, .delay = data.delay};
}

Help::Help(const ItemDef& data, int n) : Item(nullptr, hintDefinition(data, n)) {
  setScale(Config::FSCALE);
  setAlpha(0);
}

int Help::update(const core::Param& p) {
  // The clip is looked up only once, even when the library has none.
  if (!shown_ && visible()) {
    shown_ = true;
    clip_ = core::ClipLibrary::getMovieClip(Config::IMGPATH + ":" + id());
    if (clip_) addChild(clip_);
  }
  return fade(p);
}

}  // namespace tavrin::menu

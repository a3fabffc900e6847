#pragma once

#include <memory>
#include <optional>
#include <string>

#include "menu/widgets/Item.h"
#include "menu/widgets/ItemDef.h"
#include "platform/display/GlowFilter.h"
#include "platform/text/TextField.h"

namespace tavrin::menu {

// A text on a menu screen, built from a text definition in the current language and drawn in
// the game's font, optionally with a glow. Display texts let the mouse through; input texts
// ("itext") take clicks, get the keyboard focus from them and take the player's typing, up to
// `length` characters. Fades in and out like the other passive items.
//
// Its box is `width` of the screen wide and `height` of it high, or one line of its font high
// without a `height`. A display text too large for its box, in any language and whatever a hook
// writes into it, is drawn smaller until it fits, text and glow alike.
class Text : public Item {
 public:
  // What a display text does when it is too large for its box: shrinks, or keeps its size where
  // its owner deals with the overflow (a leaderboard row clips its cells).
  enum class Overflow { SHRINK, KEEP };

  // Shows the record's text in lang, one of core::LANGUAGES.
  Text(const ItemDef& data, std::string_view lang, Overflow overflow = Overflow::SHRINK);

  int update(const core::Param& p) override { return fade(p); }

  const std::string& text() const { return text_->text(); }
  const std::string& setText(const std::string& v);
  // Centres the text box on the item's origin.
  void centerTextCoords();
  // Places the item and sizes the box (a height of -1 keeps it); the item counts as shown.
  void updateXYWHA(double x, double y, double w, double h = -1);
  // The field that shows the text.
  const std::shared_ptr<fl::TextField>& field() const { return text_; }
  // The glow around the letters, when the definition asks for one.
  const std::optional<fl::GlowFilter>& outline() const { return outline_; }

 private:
  std::shared_ptr<fl::TextField> text_;
  std::optional<fl::GlowFilter> outline_;
  // Draws the text at its own size, or as much smaller as it takes to fit the box.
  void fit();

  double fontSize_;  // the size the definition asks for
  bool shrinks_;
};

}  // namespace tavrin::menu

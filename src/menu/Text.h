#pragma once

#include <memory>
#include <optional>
#include <string>

#include "menu/Item.h"
#include "menu/ItemDef.h"
#include "platform/GlowFilter.h"
#include "platform/TextField.h"

namespace tavrin::menu {

// A text on a menu screen, built from a text definition in the current language and drawn in
// the game's font, optionally with a glow. Display texts let the mouse through; input texts
// ("itext") take clicks, get the keyboard focus from them and take the player's typing, up to
// `length` characters. Fades in and out like the other passive items.
class Text : public Item {
 public:
  // The language texts are built in, one of "en", "de", "fr", "es", "ru", "by".
  static inline std::string LANG = "en";

  explicit Text(const ItemDef& data);

  int update(const core::Param& p) override { return fade(p); }

  const std::string& text() const { return _text->text(); }
  const std::string& setText(const std::string& v);
  // Centres the text box on the item's origin.
  void centerTextCoords();
  // Places the item and sizes the box (a height of -1 keeps it); the item counts as shown.
  void updateXYWHA(double x, double y, double w, double h = -1);

  std::shared_ptr<fl::TextField> _text;
  std::optional<fl::GlowFilter> outline;
};

}  // namespace tavrin::menu

#include "menu/Text.h"

#include "core/Config.h"
#include "menu/FontMan.h"

namespace tavrin::menu {

using core::Config;

Text::Text(const ItemDef& data) : Item(nullptr, data), _text(std::make_shared<fl::TextField>()) {
  const double fontSize = data.size ? *data.size * Config::FSCALE : Config::FSIZE;
  _text->setWidth(data.width * Config::WIDTH);
  _text->setHeight(data.height ? *data.height * Config::HEIGHT : fontSize);
  if (data.multiline) {
    _text->setMultiline(*data.multiline);
    _text->setWordWrap(*data.multiline);
  }
  if (data.border) {
    _text->setBorder(true);
    _text->setBorderColor(*data.border);
  }
  if (data.background) {
    _text->setBackground(true);
    _text->setBackgroundColor(*data.background);
  }
  if (data.length) _text->setMaxChars(*data.length);
  _text->setDefaultTextFormat(*FontMan::getFormat(fontSize, data.color, data.bold, data.align));
  _text->setText(data.textIn(LANG));
  if (data.outline) {
    const double blur = 4 * Config::FSCALE;
    outline = fl::GlowFilter{
        .color = *data.outline, .alpha = 1, .blurX = blur, .blurY = blur, .strength = 10};
    // The field is all the item draws, so its glow surrounds the whole item, box and text alike.
    _text->setFilters({*outline});
  }
  const bool display = !data.type || *data.type == "stext";
  _text->setSelectable(!display);
  _text->setType(display ? fl::TextFieldType::Dynamic : fl::TextFieldType::Input);
  if (display) {
    // Clicks pass through to whatever lies beneath.
    setMouseEnabled(false);
    setMouseChildren(false);
  }
  if (visible()) setAlpha(0);
  addChild(_text);
}

const std::string& Text::setText(const std::string& v) {
  _text->setText(v);
  return _text->text();
}

void Text::centerTextCoords() {
  _text->setX(-width() / 2);
  _text->setY(-height() / 2);
}

void Text::updateXYWHA(double x, double y, double w, double h) {
  setX(x);
  setY(y);
  _text->setWidth(w);
  if (h != -1) _text->setHeight(h);
  _state = STATE_OK;
}

}  // namespace tavrin::menu

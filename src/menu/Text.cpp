#include "menu/Text.h"

#include "core/Config.h"
#include "menu/FontMan.h"

namespace tavrin::menu {

using core::Config;

namespace {

// A text is drawn no smaller than this part of its size: smaller still, it would not be read.
constexpr double kSmallestPart = 0.5;

bool isDisplayText(const ItemDef& data) { return !data.type || *data.type == "stext"; }

}  // namespace

Text::Text(const ItemDef& data, Overflow overflow)
    : Item(nullptr, data),
      _text(std::make_shared<fl::TextField>()),
      _fontSize(data.size ? *data.size * Config::FSCALE : Config::FSIZE),
      // The player's typing is not made smaller under their eyes.
      _shrinks(overflow == Overflow::Shrink && isDisplayText(data)) {
  _text->setWidth(data.width * Config::WIDTH);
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
  _text->setDefaultTextFormat(*FontMan::getFormat(_fontSize, data.color, data.bold, data.align));
  _text->setText(data.textIn(LANG));
  if (data.outline) {
    const double blur = 4 * Config::FSCALE;
    outline = fl::GlowFilter{
        .color = *data.outline, .alpha = 1, .blurX = blur, .blurY = blur, .strength = 10};
    // The field is all the item draws, so its glow surrounds the whole item, box and text alike.
    _text->setFilters({*outline});
  }
  if (data.height) {
    _text->setHeight(*data.height * Config::HEIGHT);
  } else {
    // The box holds one line, and the glow around it, set just above. A line drawn smaller
    // keeps the middle of the line it stands for, in step with its neighbours.
    _text->setHeight(_text->heightOfLines(1));
    _text->setVerticalCentre(true);
  }
  fit();
  const bool display = isDisplayText(data);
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
  fit();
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
  fit();
  _state = STATE_OK;
}

void Text::fit() {
  if (!_shrinks) return;
  double size = _fontSize;
  // A box without width (a caption before its button places it) has nothing to fit.
  if (_text->width() > 0) {
    const double smallest = _fontSize * kSmallestPart;
    while (!_text->textFitsAt(size) && size - 1 >= smallest) size -= 1;
  }
  fl::TextFormat format = _text->defaultTextFormat();
  format.size = size;
  _text->setDefaultTextFormat(format);
}

}  // namespace tavrin::menu

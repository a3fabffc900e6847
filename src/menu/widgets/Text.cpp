#include "menu/widgets/Text.h"

#include "core/Config.h"
#include "core/FontMan.h"

namespace tavrin::menu {

using core::Config;

namespace {

// A text is drawn no smaller than this part of its size: smaller still, it would not be read.
constexpr double kSmallestPart = 0.5;

bool isDisplayText(const ItemDef& data) {
  return !data.type || *data.type == ItemKind::STATIC_TEXT;
}

}  // namespace

Text::Text(const ItemDef& data, std::string_view lang, Overflow overflow)
    : Item(nullptr, data),
      text_(std::make_shared<fl::TextField>()),
      fontSize_(data.size ? *data.size * Config::FSCALE : Config::FSIZE),
      // The player's typing is not made smaller under their eyes.
      shrinks_(overflow == Overflow::SHRINK && isDisplayText(data)) {
  text_->setWidth(data.width * Config::WIDTH);
  if (data.multiline) {
    text_->setMultiline(*data.multiline);
    text_->setWordWrap(*data.multiline);
  }
  if (data.border) {
    text_->setBorder(true);
    text_->setBorderColor(*data.border);
  }
  if (data.background) {
    text_->setBackground(true);
    text_->setBackgroundColor(*data.background);
  }
  if (data.length) text_->setMaxChars(*data.length);
  text_->setDefaultTextFormat(
      *core::FontMan::getFormat(fontSize_, data.color, data.bold, data.align));
  text_->setText(data.textIn(lang));
  if (data.outline) {
    outline_ = core::FontMan::outline(*data.outline);
    // The field is all the item draws, so its glow surrounds the whole item, box and text alike.
    text_->setFilters({*outline_});
  }
  if (data.height) {
    text_->setHeight(*data.height * Config::HEIGHT);
  } else {
    // The box holds one line, and the glow around it, set just above. A line drawn smaller
    // keeps the middle of the line it stands for, in step with its neighbours.
    text_->setHeight(text_->heightOfLines(1));
    text_->setVerticalCentre(true);
  }
  fit();
  const bool display = isDisplayText(data);
  text_->setSelectable(!display);
  text_->setType(display ? fl::TextFieldType::DYNAMIC : fl::TextFieldType::INPUT);
  if (display) {
    // Clicks pass through to whatever lies beneath.
    setMouseEnabled(false);
    setMouseChildren(false);
  }
  if (visible()) setAlpha(0);
  addChild(text_);
}

const std::string& Text::setText(const std::string& v) {
  text_->setText(v);
  fit();
  return text_->text();
}

void Text::centerTextCoords() {
  text_->setX(-width() / 2);
  text_->setY(-height() / 2);
}

void Text::updateXYWHA(double x, double y, double w, double h) {
  setX(x);
  setY(y);
  text_->setWidth(w);
  if (h != -1) text_->setHeight(h);
  fit();
  setState(State::STATE_OK);
}

void Text::fit() {
  if (!shrinks_) return;
  double size = fontSize_;
  // A box without width (a caption before its button places it) has nothing to fit.
  if (text_->width() > 0) {
    const double smallest = fontSize_ * kSmallestPart;
    while (!text_->textFitsAt(size) && size - 1 >= smallest) size -= 1;
  }
  fl::TextFormat format = text_->defaultTextFormat();
  format.size = size;
  text_->setDefaultTextFormat(format);
}

}  // namespace tavrin::menu

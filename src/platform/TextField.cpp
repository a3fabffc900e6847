#include "platform/TextField.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

#include "platform/Font.h"
#include "platform/FontCache.h"
#include "platform/KeyboardEvent.h"
#include "platform/Stage.h"
#include "platform/Utf8.h"

namespace fl {
namespace {

// A drawn scale within this (relative) of the previous frame's has settled.
constexpr double kSteadyTolerance = 1e-6;
// A settled scale this close (relative) to the picture's is drawn from the picture as it is.
constexpr double kScaleTolerance = 0.01;
// The picture is drawn at the field's drawn scale within these bounds and stretched beyond.
constexpr double kMinPaintScale = 0.25;
constexpr double kMaxPaintScale = 8;

bool sameGlows(const std::vector<GlowFilter>& a, const std::vector<GlowFilter>& b) {
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(), [](const GlowFilter& x, const GlowFilter& y) {
        return x.color == y.color && x.alpha == y.alpha && x.blurX == y.blurX &&
               x.blurY == y.blurY && x.strength == y.strength && x.quality == y.quality;
      });
}

void reportMissingFont(const std::string& name) {
  static std::set<std::string> reported;
  if (reported.insert(name).second) {
    std::cerr << "vestrel: no font named '" << name << "' is loaded; its texts are not shown\n";
  }
}

}  // namespace

template <class T>
void TextField::assign(T& property, const T& value) {
  if (property == value) return;
  property = value;
  layout_.reset();
  pictureStale_ = true;
  PictureChanges::note();
}

void TextField::setText(const std::string& text) { assign(text_, text); }
void TextField::setDefaultTextFormat(const TextFormat& format) { assign(format_, format); }
void TextField::setWidth(double width) { assign(boxWidth_, width); }
void TextField::setHeight(double height) { assign(boxHeight_, height); }
void TextField::setWordWrap(bool on) { assign(wordWrap_, on); }
void TextField::setEllipsis(bool on) { assign(ellipsis_, on); }
void TextField::setType(TextFieldType type) { assign(type_, type); }
void TextField::setBorder(bool on) { assign(border_, on); }
void TextField::setBorderColor(std::uint32_t rgb) { assign(borderColor_, rgb); }
void TextField::setBackground(bool on) { assign(background_, on); }
void TextField::setBackgroundColor(std::uint32_t rgb) { assign(backgroundColor_, rgb); }

void TextField::typeText(const std::string& typed) {
  std::size_t room = std::string::npos;
  if (maxChars_ > 0) {
    const std::size_t used = Utf8::length(text_);
    room = used < std::size_t(maxChars_) ? maxChars_ - used : 0;
  }
  std::string accepted;
  for (std::size_t at = 0; at < typed.size() && room > 0;) {
    const auto letter = Utf8::decode(typed, at);
    if (!letter) {
      ++at;
      continue;
    }
    // Control characters (C0, DEL, C1) are no text; line breaks come from Enter alone.
    const bool control = letter->code < 0x20 || (letter->code >= 0x7F && letter->code <= 0x9F);
    if (!control) {
      accepted.append(typed, at, letter->bytes);
      --room;
    }
    at += letter->bytes;
  }
  if (!accepted.empty()) setText(text_ + accepted);
}

void TextField::pressKey(unsigned keyCode) {
  if (keyCode == Keyboard::BACKSPACE) {
    std::string shorter = text_;
    Utf8::popBack(shorter);
    setText(shorter);
  } else if (keyCode == Keyboard::ENTER && multiline_ &&
             (maxChars_ <= 0 || Utf8::length(text_) < std::size_t(maxChars_))) {
    setText(text_ + "\n");
  }
}

bool TextField::showsCaret() const {
  const Stage* s = stage();
  return takesFocus() && s != nullptr && s->focus().get() == this;
}

TTF_Font* TextField::face(double scale) const {
  const auto font = Font::byName(format_.font);
  if (!font) {
    // A format without a font name comes from a font that failed to load, which said so.
    if (!format_.font.empty()) reportMissingFont(format_.font);
    return nullptr;
  }
  return FontCache::shared().get(font->path(), int(std::lround(format_.size * scale)),
                                 format_.bold);
}

const TextLayout& TextField::layout() const {
  if (!layout_) {
    const double innerWidth = std::max(boxWidth_ - 2 * TextPainter::GUTTER, 1.0);
    // A box too narrow for any text still wraps: every word then takes a line.
    layout_.emplace(text_.empty() ? nullptr : face(1), text_, wordWrap_ ? innerWidth : 0,
                    ellipsis_ ? innerWidth : 0);
  }
  return *layout_;
}

bool TextField::pictureCurrent(double scale, bool steady) const {
  if (pictureStale_ || !sameGlows(filters(), paintedGlows_) || showsCaret() != paintedCaret_)
    return false;
  if (!picture_.bitmap || !steady) return true;
  const double wanted = std::clamp(scale, kMinPaintScale, kMaxPaintScale);
  return std::abs(wanted / picture_.scale - 1) <= kScaleTolerance;
}

void TextField::paint(double scale) {
  TextPainter::Box box{boxWidth_, boxHeight_, std::nullopt, std::nullopt};
  if (background_) box.background = backgroundColor_;
  if (border_) box.border = borderColor_;
  box.caret = showsCaret();
  box.clip = type_ == TextFieldType::Input || ellipsis_;
  box.endInView = type_ == TextFieldType::Input;
  const TextPainter painter(format_, box, filters());
  // The caret needs the face for its height even with no text.
  const bool drawsGlyphs = !text_.empty() || box.caret;
  picture_ = painter.paint(drawsGlyphs ? face(scale) : nullptr, layout().lines(), scale);
  paintedGlows_ = filters();
  paintedCaret_ = box.caret;
  pictureStale_ = false;
  ++paintCount_;
  shown_.setBitmapData(picture_.bitmap);
  shown_.setX(picture_.x);
  shown_.setY(picture_.y);
  shown_.setScaleX(1 / picture_.scale);
  shown_.setScaleY(1 / picture_.scale);
}

Rectangle TextField::paintedBounds() const {
  if (!picture_.bitmap) return {};
  return {picture_.x, picture_.y, picture_.bitmap->width() / picture_.scale,
          picture_.bitmap->height() / picture_.scale};
}

void TextField::renderContent(RenderContext& context, const Matrix& world, double alpha) {
  const double scale = std::max(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
  if (!(scale > 0)) return;
  const bool steady = std::abs(scale - lastScale_) <= kSteadyTolerance * scale;
  lastScale_ = scale;
  // Text drawn at a passing scale is painted sharp once the scale settles: that frame must come.
  if (!steady) PictureChanges::note();
  if (!pictureCurrent(scale, steady)) paint(std::clamp(scale, kMinPaintScale, kMaxPaintScale));
  if (picture_.bitmap) shown_.render(context, world, alpha);
}

}  // namespace fl

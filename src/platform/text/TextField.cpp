#include "platform/text/TextField.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <set>

#include "platform/display/Stage.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/render/GlowPainter.h"
#include "platform/text/Font.h"
#include "platform/text/FontCache.h"
#include "platform/text/Utf8.h"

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
void TextField::setVerticalCentre(bool on) { assign(verticalCentre_, on); }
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

TTF_Font* TextField::face(double scale) const { return faceOfSize(format_.size * scale); }

TTF_Font* TextField::faceOfSize(double size) const {
  const auto font = Font::byName(format_.font);
  if (!font) {
    // A format without a font name comes from a font that failed to load, which said so.
    if (!format_.font.empty()) reportMissingFont(format_.font);
    return nullptr;
  }
  return FontCache::shared().get(font->path(), int(std::lround(size)), format_.bold);
}

double TextField::innerWidth() const {
  // A box too narrow for any text still wraps (every word then takes a line) and still cuts.
  return std::max(boxWidth_ - 2 * inset(), 1.0);
}

double TextField::wrapWidth() const { return wordWrap_ ? innerWidth() : 0; }

const TextLayout& TextField::layout() const {
  const double wrapAt = wrapWidth();
  const double cutAt = ellipsis_ ? innerWidth() : 0;
  // The glows, which set the inset, may change without the field hearing of it.
  if (!layout_ || wrapAt != layoutWrapWidth_ || cutAt != layoutCutWidth_) {
    layout_.emplace(text_.empty() ? nullptr : face(1), text_, wrapAt, cutAt);
    layoutWrapWidth_ = wrapAt;
    layoutCutWidth_ = cutAt;
  }
  return *layout_;
}

double TextField::inset() const {
  double reach = 0;
  // A glow reaches about as far at every drawn scale; the gutter absorbs the rounding.
  for (const GlowFilter& glow : filters()) reach += GlowPainter::reach(glow, 1);
  return TextPainter::GUTTER + reach;
}

double TextField::heightOfLines(int lines) const {
  TTF_Font* font = face(1);
  // Without a font nothing is drawn; a line is then taken as high as the size.
  const double lineHeight = font ? TTF_FontHeight(font) : format_.size;
  return lines * lineHeight + 2 * inset();
}

bool TextField::textFitsAt(double size) const {
  const TextLayout laidOut(text_.empty() ? nullptr : faceOfSize(size), text_, wrapWidth());
  const double room = 2 * inset();
  return laidOut.textWidth() <= boxWidth_ - room && laidOut.textHeight() <= boxHeight_ - room;
}

Rectangle TextField::drawnBounds() const {
  const BitmapData* picture = picture_.bitmap.get();
  if (!picture) return {};
  int left = picture->width(), top = picture->height(), right = 0, bottom = 0;
  for (int y = 0; y < picture->height(); ++y) {
    for (int x = 0; x < picture->width(); ++x) {
      if ((picture->getPixel32(x, y) >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return {};
  const double s = picture_.scale;
  return {picture_.x + left / s, picture_.y + top / s, (right - left) / s, (bottom - top) / s};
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
  box.inset = inset();
  box.middle = verticalCentre_;
  box.clip = type_ == TextFieldType::INPUT || ellipsis_;
  box.endInView = type_ == TextFieldType::INPUT;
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

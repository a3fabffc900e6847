#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL_ttf.h>

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextPainter.h"

namespace fl {

// Dynamic text is set by the program; input text also takes the player's typing.
enum class TextFieldType { DYNAMIC, INPUT };

// A box of text drawn in one format with a registered font, with its glow filters. The glyphs,
// box and glows are drawn once into a cached picture, redrawn only when something shown changes
// or when the field settles at a new drawn scale (so that scaled text stays sharp).
class TextField : public DisplayObject {
 public:
  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  // The format the whole text is drawn in.
  const TextFormat& defaultTextFormat() const { return format_; }
  void setDefaultTextFormat(const TextFormat& format);

  // A text field's size is its box, as its parent sees it, even with a side of length 0; the
  // setters resize the box rather than scale the field as DisplayObject's do.
  double width() const { return localMatrix().transformBounds(localBounds()).width; }
  double height() const { return localMatrix().transformBounds(localBounds()).height; }
  void setWidth(double width) override;
  void setHeight(double height) override;
  // The size of the text itself, in the field's units.
  double textWidth() const { return layout().textWidth(); }
  double textHeight() const { return layout().textHeight(); }
  // The lines as shown: broken, wrapped and cut.
  int numLines() const { return int(layout().lines().size()); }
  std::string getLineText(int index) const { return layout().lines().at(index); }

  // The space kept between the box's edges and the text: a gutter and the reach of the glows, so
  // that all the field draws stays inside its box.
  double inset() const;
  // The height of a box that holds `lines` lines of the format, with the inset above and below.
  double heightOfLines(int lines) const;
  // Whether the text, laid out in the box in the format at `size`, keeps the inset from every
  // edge of the box.
  bool textFitsAt(double size) const;

  // Centres the lines between the box's top and bottom instead of hanging them from its top.
  bool verticalCentre() const { return verticalCentre_; }
  void setVerticalCentre(bool on);

  // Breaks lines between words to fit the box's width.
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  // A line wider than the box shows the letters that fit whole, then an ellipsis.
  bool ellipsis() const { return ellipsis_; }
  void setEllipsis(bool on);
  // Whether the player may select the text; input fields are selectable.
  bool selectable() const { return selectable_; }
  void setSelectable(bool on) { selectable_ = on; }

  // An input field takes clicks, gets the keyboard focus from them and shows a caret then. It
  // shows only what lies in its box, and a text wider than the box moves left as it grows, so
  // that its end, where typing goes, stays in view.
  TextFieldType type() const { return type_; }
  void setType(TextFieldType type);
  // The most characters (not bytes) the player may type; 0 sets no limit. The program's own
  // `setText` is not limited.
  int maxChars() const { return maxChars_; }
  void setMaxChars(int count) { maxChars_ = count; }
  // Whether Enter starts a new line of typed text.
  bool multiline() const { return multiline_; }
  void setMultiline(bool on) { multiline_ = on; }

  // The player's typing, as UTF-8, added at the end (the caret's place) within `maxChars`. Only
  // letters are taken: bytes that are no well-formed UTF-8 and control characters are dropped.
  void typeText(const std::string& typed);
  // The editing keys of the focused field: Backspace, and Enter in a multi-line field.
  void pressKey(unsigned keyCode);
  bool takesFocus() const override { return type_ == TextFieldType::INPUT; }
  bool isInteractive() const override { return type_ == TextFieldType::INPUT; }

  bool border() const { return border_; }
  void setBorder(bool on);
  std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t rgb);
  bool background() const { return background_; }
  void setBackground(bool on);
  std::uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::uint32_t rgb);

  // The box.
  Rectangle localBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
  // The smallest rectangle holding every pixel of the field's last drawing, glows included, in
  // the field's units; empty before it is first drawn and when it draws nothing.
  Rectangle drawnBounds() const;
  // How often the picture has been drawn anew, and what it covers in the field's units.
  int paintCount() const { return paintCount_; }
  Rectangle paintedBounds() const;

 protected:
  void renderContent(RenderContext& context, const Matrix& world, double alpha) override;

 private:
  // Sets a property that changes what is shown; the layout and picture follow on next use.
  template <class T>
  void assign(T& property, const T& value);
  // The face of the format at `scale` times its size; null without a usable font.
  TTF_Font* face(double scale) const;
  // The face of the format at `size` instead of its own size.
  TTF_Font* faceOfSize(double size) const;
  // The box's width less the inset on both sides.
  double innerWidth() const;
  double wrapWidth() const;
  const TextLayout& layout() const;
  bool pictureCurrent(double scale, bool steady) const;
  bool showsCaret() const;
  void paint(double scale);

  std::string text_;
  TextFormat format_;
  double boxWidth_ = 100;
  double boxHeight_ = 100;
  bool wordWrap_ = false;
  bool ellipsis_ = false;
  bool verticalCentre_ = false;
  bool selectable_ = true;
  TextFieldType type_ = TextFieldType::DYNAMIC;
  int maxChars_ = 0;
  bool multiline_ = false;
  bool border_ = false;
  std::uint32_t borderColor_ = 0x000000;
  bool background_ = false;
  std::uint32_t backgroundColor_ = 0xFFFFFF;

  mutable std::optional<TextLayout> layout_;
  mutable double layoutWrapWidth_ = 0;
  mutable double layoutCutWidth_ = 0;
  bool pictureStale_ = true;
  TextPicture picture_;
  std::vector<GlowFilter> paintedGlows_;
  bool paintedCaret_ = false;
  Bitmap shown_{nullptr, PixelSnapping::AUTO, true};  // draws the picture; in no display list
  double lastScale_ = 0;
  int paintCount_ = 0;
};

}  // namespace fl

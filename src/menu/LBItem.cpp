#include "menu/LBItem.h"

#include <cmath>

#include "core/Config.h"
#include "menu/Image.h"
#include "menu/ScoreDisplay.h"
#include "menu/Text.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/Utf8.h"

namespace tavrin::menu {
namespace {

constexpr double ROW_HEIGHT = 0.07;  // of the screen's height
constexpr int ROW_DELAY = 50;        // milliseconds between the fades of two rows

ItemDef band(int no) {
  return {
      .id = no % 2 != 0 ? "odd" : "even", .x = 0, .y = no * ROW_HEIGHT, .delay = no * ROW_DELAY};
}

// A cell's text, the same in every language.
ItemDef::Texts everyLanguage(const std::string& text) {
  ItemDef::Texts texts;
  for (auto lang : ItemDef::LANGUAGES) texts.emplace(lang, text);
  return texts;
}

bool lowerLetter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

std::string LBItem::flagTile(const std::optional<std::string>& code) {
  if (!code || code->empty()) return {};
  if (code->size() == 2 && lowerLetter((*code)[0]) && lowerLetter((*code)[1])) return *code;
  return "xx";
}

LBItem::LBItem(std::shared_ptr<core::TileMan> tm, const ScoreRow& row)
    : Item(tm, band(row.no)), _row(row) {
  // The stripe lies under cells placed by fractions of the screen: it stretches with them.
  if (_bmp) {
    _bmp->setX(_bmp->x() * core::Config::SCALEX);
    _bmp->setY(_bmp->y() * core::Config::SCALEY);
    _bmp->setScaleX(core::Config::SCALEX);
    _bmp->setScaleY(core::Config::SCALEY);
  }
  const auto addText = [this](const std::string& text, double x, double width, const char* align) {
    auto cell = std::make_shared<Text>(ItemDef{.x = x,
                                               .width = width,
                                               .size = 28,
                                               .color = 0xFFFFFF,
                                               .bold = true,
                                               .align = align,
                                               .texts = everyLanguage(text)},
                                       Text::Overflow::Keep);
    cell->_state = STATE_OK;
    cell->setAlpha(1);
    addChild(cell);
  };
  addText(std::to_string(row.no + 1), 0, 0.06, "left");
  auto flag = std::make_shared<Image>(tm, ItemDef{.id = flagTile(row.flag), .x = 0.065, .y = 0.03});
  flag->setAlpha(1);
  addChild(flag);
  addText(std::string(fl::Utf8::prefix(row.name.value_or(""), NAME_LENGTH)), 0.09, 0.28, "left");
  clipLastCell();
  addText(row.time, 0.55, 0.3, "left");
  addText(ScoreDisplay::format(row.score.value_or(0)), 0.38, 0.15, "right");
  // The list takes the presses on its rows, so a drag can start anywhere.
  setMouseEnabled(false);
  setMouseChildren(false);
  setAlpha(0);
}

void LBItem::clipLastCell() {
  // A name of wide letters would run over the score: the cell shows what fits its box.
  const auto cell = std::static_pointer_cast<Text>(getChildAt(numChildren() - 1));
  const double lineHeight = cell->_text->height();
  // Only the sides are cut: letters may reach above and below the line's box.
  auto box = std::make_shared<fl::Bitmap>(std::make_shared<fl::BitmapData>(
      int(std::ceil(cell->_text->width())), int(std::ceil(2 * lineHeight)), true, 0));
  box->setX(cell->x());
  box->setY(cell->y() - lineHeight / 2);
  addChild(box);
  cell->setMask(box);
}

}  // namespace tavrin::menu

#include "menu/widgets/LBItem.h"

#include <algorithm>

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Languages.h"
#include "core/Tools.h"
#include "menu/widgets/Image.h"
#include "menu/widgets/ScoreDisplay.h"
#include "menu/widgets/Text.h"
#include "platform/text/Utf8.h"

namespace tavrin::menu {
namespace {

constexpr double ROW_HEIGHT = 0.07;  // of the screen's height
constexpr int ROW_DELAY = 50;        // milliseconds between the fades of two rows

ItemDef band(int no) {
  return {
      .id = no % 2 != 0 ? "odd" : "even", .x = 0, .y = no * ROW_HEIGHT, .delay = no * ROW_DELAY};
}

// A cell's text is the same in every language.
constexpr std::string_view kCellLanguage = core::FIRST_LANGUAGE;

}  // namespace

std::string LBItem::flagTile(const std::optional<std::string>& code) {
  namespace names = core::assets::menu;
  if (!code) return {};
  const std::string lower = core::Tools::lowerAscii(*code);
  return std::ranges::find(names::FLAGS, lower) != names::FLAGS.end() ? lower : names::UNKNOWN_FLAG;
}

LBItem::LBItem(std::shared_ptr<core::TileMan> tm, const online::ScoreRow& row)
    : Item(tm, band(row.no)), row_(row) {
  // The stripe lies under cells placed by fractions of the screen: it stretches with them.
  if (bmp_) {
    bmp_->setX(bmp_->x() * core::Config::SCALEX);
    bmp_->setY(bmp_->y() * core::Config::SCALEY);
    bmp_->setScaleX(core::Config::SCALEX);
    bmp_->setScaleY(core::Config::SCALEY);
  }
  const auto addText = [this](const std::string& text, double x, double width, const char* align) {
    auto cell = std::make_shared<Text>(ItemDef{.x = x,
                                               .width = width,
                                               .size = 28,
                                               .color = 0xFFFFFF,
                                               .bold = true,
                                               .align = align,
                                               .texts = {{std::string(kCellLanguage), text}}},
                                       kCellLanguage, Text::Overflow::KEEP);
    cell->standShown();
    addChild(cell);
    return cell;
  };
  addText(std::to_string(row.no + 1), 0, 0.06, "left");
  auto flag = std::make_shared<Image>(tm, ItemDef{.id = flagTile(row.flag), .x = 0.065, .y = 0.03});
  flag->setAlpha(1);
  addChild(flag);
  // A name of wide letters would run over the score: it ends where its cell does.
  addText(std::string(fl::Utf8::prefix(row.name.value_or(""), NAME_LENGTH)), 0.09, 0.28, "left")
      ->field()
      ->setEllipsis(true);
  addText(row.time, 0.55, 0.3, "left");
  addText(ScoreDisplay::format(row.score.value_or(0)), 0.38, 0.15, "right");
  // The list takes the presses on its rows, so a drag can start anywhere.
  setMouseEnabled(false);
  setMouseChildren(false);
  setAlpha(0);
}

}  // namespace tavrin::menu

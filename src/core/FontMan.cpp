/*
 * Loads and checks the game's font, and caches text formats keyed by size, colour, weight and
 * alignment. init must run first: until then formats carry an empty font name. outline gives a
 * glow whose blur grows with the text scale from Config, so Config::init must come before it.
 */
#include "core/FontMan.h"

#include "core/Config.h"
#include "platform/files/DamagedInstallation.h"
#include "platform/files/InstalledFile.h"
#include "platform/text/FontCache.h"
#include "platform/text/FontCheck.h"
#include "platform/window/Assets.h"

namespace tavrin::core {
namespace {

// Every character of the game's own texts in its six languages, and the digits of its scores.
constexpr const char* kGameCharacters =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    "ÄÖÜäöüßÀÂÇÈÉÊËÎÏÔÙÛàâçèéêëîïôùûÁÍÑÓÚáíñóú"
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюяІіЎў";

}  // namespace

void FontMan::init() {
  // Cached formats carry the font name of the last load, so a new load starts with an empty cache.
  formats_.clear();
  const auto path = fl::Assets::getPath(FONT_ID);
  if (!path)
    throw fl::DamagedInstallation("font " + std::string(FONT_ID), "is not in its asset list");
  const std::string bytes = fl::InstalledFile::read(*path, fl::FontCache::MAX_FILE_BYTES);
  // A font that is unreadable or lacks any of the game's characters is reported as damage, naming
  // the file.
  if (const auto problem = fl::FontCheck::problem(bytes, *path, kGameCharacters)) {
    fl::InstalledFile::damaged(*path, *problem);
  }
  font_ = fl::Font::fromFile(*path);
}

std::shared_ptr<const fl::TextFormat> FontMan::getFormat(double size, std::uint32_t color,
                                                         bool bold,
                                                         const std::optional<std::string>& align) {
  // An absent alignment and "left" draw alike, but they are distinct keys and get separate
  // formats.
  const FormatKey key{size, color, bold, align};
  if (const auto found = formats_.find(key); found != formats_.end()) return found->second;
  auto format = std::make_shared<const fl::TextFormat>(fl::TextFormat{
      .font = font_ ? font_->fontName() : std::string(),
      .size = size,
      .color = color,
      .bold = bold,
      .align = fl::TextFormat::alignFromName(align),
  });
  formats_.emplace(key, format);
  return format;
}

fl::GlowFilter FontMan::outline(std::uint32_t color) {
  // With FSCALE 1.5 the blur is 6 pixels each way.
  const double blur = 4 * Config::FSCALE;
  return fl::GlowFilter{.color = color, .alpha = 1, .blurX = blur, .blurY = blur, .strength = 10};
}

}  // namespace tavrin::core

/*
 * Maps each colour id to a function that builds a fresh theme of that class. resolve turns an
 * unknown id into DEFAULT_ID and create returns null for one, so calling create on resolve's
 * result always yields a theme.
 */
#include "game/themes/ThemeFactory.h"

#include "core/AssetNames.h"

#include <functional>
#include <map>

#include "game/themes/Blue.h"
#include "game/themes/Cyan.h"
#include "game/themes/Green.h"
#include "game/themes/Orange.h"
#include "game/themes/Purple.h"
#include "game/themes/Red.h"
#include "game/themes/Yellow.h"

namespace tavrin::game::themes {

namespace {

namespace theme = core::assets::theme;

using Maker = std::function<std::shared_ptr<Theme>()>;

template <class Colour>
Maker maker() {
  return [] { return std::make_shared<Colour>(); };
}

// The table is a function-local static, built once on first use, so no lookup runs before it
// exists.
const std::map<std::string, Maker>& makers() {
  static const std::map<std::string, Maker> byId = {
      {theme::RED, maker<Red>()},       {theme::ORANGE, maker<Orange>()},
      {theme::YELLOW, maker<Yellow>()}, {theme::GREEN, maker<Green>()},
      {theme::BLUE, maker<Blue>()},     {theme::CYAN, maker<Cyan>()},
      {theme::PURPLE, maker<Purple>()}};
  return byId;
}

}  // namespace

std::string ThemeFactory::resolve(const std::string& id) {
  return makers().contains(id) ? id : DEFAULT_ID;
}

std::shared_ptr<Theme> ThemeFactory::create(const std::string& id) {
  const auto found = makers().find(id);
  return found == makers().end() ? nullptr : found->second();
}

}  // namespace tavrin::game::themes

/*
 * Builds the part every colour theme shares: the constructor takes the theme's atlas from the
 * shared shelf, turns off mouse input for the theme and its children, and makes a Bottle on the
 * same atlas. The protected helpers then create scenery on that atlas, scale it to the screen and
 * add it as the topmost child, so a subclass's order of calls is its drawing order.
 */
#include "game/themes/Theme.h"

#include <utility>

#include "core/AssetNames.h"
#include "core/Config.h"

namespace tavrin::game::themes {

namespace scenery = core::assets::scenery;

using core::Config;

Theme::Theme(std::string id, const std::string& imageId, const std::string& xmlId)
    : id_(std::move(id)) {
  tm_ = core::AtlasShelf::shared().take({imageId, xmlId});
  setMouseEnabled(false);
  setMouseChildren(false);
  bottle_ = std::make_shared<Bottle>(tm_);
}

Theme::Theme(const std::string& id) : Theme(id, atlasOf(id).image, atlasOf(id).xml) {}

core::AtlasId Theme::atlasOf(const std::string& id) {
  // For the id "red" this gives IMGPATH + ":red_png" and XMLPATH + "/themes/red.xml".
  return {Config::IMGPATH + ":" + id + "_png", Config::XMLPATH + "/themes/" + id + ".xml"};
}

std::shared_ptr<core::Some> Theme::addScenery(const char* tile, Fit how) {
  auto item = std::make_shared<core::Some>(tm_, tile);
  fit(*item, how);
  addChild(item);
  return item;
}

std::shared_ptr<core::SomeAnim> Theme::addAnimation(const char* base, int frames, Fit how) {
  auto item = std::make_shared<core::SomeAnim>(tm_, base, frames);
  fit(*item, how);
  addChild(item);
  return item;
}

void Theme::addBack() { placeTopLeft(*addScenery(scenery::BACK, Fit::STRETCHED)); }

void Theme::placeTopLeft(fl::DisplayObject& item) {
  item.setX(item.width() / 2);
  item.setY(item.height() / 2);
}

void Theme::fit(fl::DisplayObject& item, Fit how) {
  if (how == Fit::STRETCHED) {
    item.setScaleX(Config::SCALEX);
    item.setScaleY(Config::SCALEY);
  } else {
    item.setScaleX(Config::SCALE);
    item.setScaleY(Config::SCALE);
  }
}

}  // namespace tavrin::game::themes

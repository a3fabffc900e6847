#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/AssetNames.h"
#include "core/Config.h"
#include "core/Param.h"
#include "core/Some.h"
#include "core/SomeAnim.h"
#include "core/Tools.h"
#include "platform/window/Capabilities.h"
#include "support/HeadlessRun.h"
#include "support/TempAssets.h"

namespace testing_support {

// A colour theme's assets for its tests: the theme's atlas with every scenery and bottle tile,
// each of its own size so that a sprite's size tells which tile it shows, and the theme's music.
// Sets the screen resolution and the layout values and seeds the random source.
class ThemeKit {
 public:
  struct Size {
    int width;
    int height;
  };

  explicit ThemeKit(const std::string& id, int screenWidth = 1024, int screenHeight = 600)
      : run_(false, screenWidth, screenHeight) {
    fl::Capabilities::setScreenResolution(screenWidth, screenHeight);
    tavrin::core::Config::init();
    tavrin::core::Tools::init();
    tavrin::core::Tools::seed(7);
    names_ = tavrin::core::assets::scenery::tilesOf(id);
    for (const char* bottleTile : {"bottle", "vestrel"}) names_.push_back(bottleTile);
    for (int i = 0; i < 7; ++i) names_.push_back("star" + std::to_string(i));
    std::string xml = "<TextureAtlas>";
    int x = 0, tallest = 1;
    for (const auto& name : names_) {
      const Size s = sizeOf(name);
      xml += "<SubTexture name=\"" + name + ".png\" x=\"" + std::to_string(x) +
             "\" y=\"0\" width=\"" + std::to_string(s.width) + "\" height=\"" +
             std::to_string(s.height) + "\"/>";
      x += s.width;
      tallest = std::max(tallest, s.height);
    }
    xml += "</TextureAtlas>";
    assets_.picture("img/" + id + ".png", x, tallest, [](int, int) { return 0xFF808080u; });
    assets_.library("img1024x600", {{id + "_png", "img/" + id + ".png"}});
    assets_.text("xml1024x600/themes/" + id + ".xml", xml);
    assets_.sound("music/" + id + ".ogg", "MUSIC");
    assets_.open();
    fl::Assets::loadLibrary("img1024x600", {});
  }

  // The tile's own size: every name gets a size of its own.
  Size sizeOf(const std::string& name) const {
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == name) return {90 + 13 * int(i), 40 + 11 * int(i)};
    }
    ADD_FAILURE() << "no tile " << name;
    return {1, 1};
  }

  // The tile a child shows, told by its size at its scale; empty when none fits.
  std::string tileOf(const fl::DisplayObject& child) const {
    const auto bounds = child.getBounds(&child);
    for (const auto& name : names_) {
      const Size s = sizeOf(name);
      if (bounds.width == s.width && bounds.height == s.height) return name;
    }
    return {};
  }

  static tavrin::core::Param tick(int ms) {
    tavrin::core::Param p;
    p.init(ms, 0, 0);
    return p;
  }

 private:
  HeadlessRun run_;
  TempAssets assets_;
  std::vector<std::string> names_;
};

// A theme's child at an index, as the visual item it is.
template <class Item = tavrin::core::Some>
std::shared_ptr<Item> childAt(const fl::DisplayObjectContainer& theme, int index) {
  return std::dynamic_pointer_cast<Item>(theme.getChildAt(index));
}

// The two screens every theme's layout is checked on: the design screen and a wider one.
struct Screen {
  int width;
  int height;
};
inline void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }
inline auto screens() { return ::testing::Values(Screen{1024, 600}, Screen{1920, 1080}); }

// Where a theme's child must be: its tile, its scale, its place as a function of its own
// scaled size (w, h), whether it shows and how opaque it is.
struct Placement {
  enum class Fit { STRETCHED, UNIFORM };
  std::string tile;
  Fit fit;
  std::function<double(double w, double h)> x;
  std::function<double(double w, double h)> y;
  bool visible = true;
  double alpha = 1;
};

inline double centreX(double w, double) { return w / 2; }
inline double centreY(double, double h) { return h / 2; }

// Checks a theme's children, bottom to top, against their placements.
inline void expectLayout(const fl::DisplayObjectContainer& theme, const ThemeKit& kit,
                         const std::vector<Placement>& rows) {
  using tavrin::core::Config;
  ASSERT_EQ(theme.numChildren(), static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("child " + std::to_string(i) + ": " + rows[i].tile);
    const auto child = theme.getChildAt(static_cast<int>(i));
    const Placement& row = rows[i];
    EXPECT_EQ(kit.tileOf(*child), row.tile);
    const bool stretched = row.fit == Placement::Fit::STRETCHED;
    EXPECT_DOUBLE_EQ(child->scaleX(), stretched ? Config::SCALEX : Config::SCALE);
    EXPECT_DOUBLE_EQ(child->scaleY(), stretched ? Config::SCALEY : Config::SCALE);
    if (row.x) {
      EXPECT_NEAR(child->x(), row.x(child->width(), child->height()), 1e-9);
      EXPECT_NEAR(child->y(), row.y(child->width(), child->height()), 1e-9);
    }
    EXPECT_EQ(child->visible(), row.visible);
    EXPECT_DOUBLE_EQ(child->alpha(), row.alpha);
  }
}

}  // namespace testing_support

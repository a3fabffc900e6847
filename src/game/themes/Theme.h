#pragma once

#include <memory>
#include <string>

#include "core/AtlasShelf.h"
#include "core/Some.h"
#include "core/SomeAnim.h"
#include "game/board/Bottle.h"

namespace tavrin::game::themes {

// Everything behind the board: a colour theme's picture and scenery, the name of its music, and the
// theme's own bottle, which the board of a game takes over. The colour classes derive from it.
class Theme : public core::Some {
 public:
  // The theme `id` on the atlas of a picture and its description, without music.
  Theme(std::string id, const std::string& imageId, const std::string& xmlId);

  // The atlas of the colour theme `id`.
  static core::AtlasId atlasOf(const std::string& id);

  const std::string& id() const { return id_; }
  // The theme's music: a file of core::assets::MUSIC_FOLDER.
  std::string music() const { return id_ + ".ogg"; }
  // Built on the theme's atlas; not one of the theme's children.
  const std::shared_ptr<Bottle>& bottle() const { return bottle_; }

 protected:
  // How a scenery picture follows the screen: stretched to it, or at the uniform art scale.
  enum class Fit { STRETCHED, UNIFORM };

  // The steps every colour theme shares: its atlas and its id.
  explicit Theme(const std::string& id);

  // Scenery on the theme's atlas, added above everything added before.
  std::shared_ptr<core::Some> addScenery(const char* tile, Fit fit);
  std::shared_ptr<core::SomeAnim> addAnimation(const char* base, int frames, Fit fit);
  // The full-screen background.
  void addBack();
  // Puts a picture's top-left corner on the screen's top-left corner.
  static void placeTopLeft(fl::DisplayObject& item);

 private:
  static void fit(fl::DisplayObject& item, Fit fit);

  std::string id_;
  std::shared_ptr<Bottle> bottle_;
};

}  // namespace tavrin::game::themes

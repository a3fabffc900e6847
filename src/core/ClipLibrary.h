#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"

namespace tavrin::core {

// The movie clips of the image libraries. A clip symbol names its picture ("path") and that
// picture's atlas description ("description", an asset id); its frames are the atlas tiles named
// after the symbol followed by 0, 1, 2, ... up to the first number missing:
//   "help4_cursor": {"type": "movieclip", "path": "img1024x600/help.png",
//                    "description": "xml1024x600/help.xml"}   with tiles help4_cursor0,
//                    help4_cursor1,
//                    ...
class ClipLibrary {
 public:
  // The clip of a symbol id ("library:symbol"), playing; null when the library has no such clip
  // or it has no frame.
  static std::shared_ptr<fl::MovieClip> getMovieClip(const std::string& id);
  // Reads the clip's atlas ahead on the shelf's thread, for a screen about to show it.
  static void prepare(const std::string& id);
};

}  // namespace tavrin::core

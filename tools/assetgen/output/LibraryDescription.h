#pragma once

#include <map>
#include <string>

namespace assetgen {

// The image library description: each symbol with its kind and the file that holds it.
//
// An "image" symbol is one picture: {"type": "image", "path": PNG}.
// A "movieclip" symbol is an animation that loops at the game's frame rate:
//   {"type": "movieclip", "path": PNG, "description": XML, "frames": N}
// Its frames are the tiles SYMBOL0 ... SYMBOL<N-1> of the atlas PNG + XML (the same TextureAtlas
// format as every atlas), all of one size; frame k is shown centred on the clip's origin during
// the k-th frame after the clip starts, then frame 0 again. Frames that hold a pose share one
// rectangle of the picture.
class LibraryDescription {
 public:
  explicit LibraryDescription(std::string name) : name_(std::move(name)) {}

  void addImage(const std::string& symbol, const std::string& path);
  void addMovieClip(const std::string& symbol, const std::string& picture,
                    const std::string& description, int frames);

  std::string toJson() const;

 private:
  struct Symbol {
    std::string type;
    std::string path;
    std::string description;  // movie clips only
    int frames = 0;           // movie clips only
  };

  std::string name_;
  std::map<std::string, Symbol> symbols_;  // sorted, so the file does not depend on build order
};

}  // namespace assetgen

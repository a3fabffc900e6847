#pragma once

#include <cstddef>

struct SDL_Renderer;
struct SDL_Texture;

namespace fl {

// The picture shown before the program is loaded: a JPEG decoded with libjpeg alone, so that
// showing it needs none of the libraries the rest of the program loads.
class FirstPicture {
 public:
  // A texture of the picture on `renderer` (the caller destroys it), or null when the bytes are
  // not a JPEG that decodes. The rows go straight into the texture: no copy of the picture.
  static SDL_Texture* decode(SDL_Renderer* renderer, const unsigned char* jpeg, std::size_t size);
};

}  // namespace fl

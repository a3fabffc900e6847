#pragma once

#include <vector>

namespace assetgen {

struct PackedRect {
  int x = 0;
  int y = 0;
};

struct Packing {
  int width = 0;
  int height = 0;
  std::vector<PackedRect> places;  // in the order of the sizes given
};

// Packs rectangles onto shelves, tallest first, with a transparent gutter around each so that no
// tile touches another. Tries a few widths and keeps the smallest picture.
class ShelfPacker {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  explicit ShelfPacker(int gutter = 1) : gutter_(gutter) {}

  Packing pack(const std::vector<Size>& sizes) const;

 private:
  Packing packAtWidth(const std::vector<Size>& sizes, int width) const;

  int gutter_;
};

}  // namespace assetgen

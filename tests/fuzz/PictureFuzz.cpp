// The picture decoders against any bytes: each decoding ends (a damaged picture once made one go
// round for ever), and the rows handed over come in order inside the size announced.
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "platform/files/PictureDecoder.h"

namespace {

class CheckedBands : public fl::PictureBands {
 public:
  void begin(int width, int height) override {
    fuzzing::check(!begun_, "one picture");
    fuzzing::check(width >= 1 && width <= kMaxSide && height >= 1 && height <= kMaxSide,
                   "a size within the limits");
    begun_ = true;
    height_ = height;
  }
  void band(int top, int rows, const std::uint32_t* pixels) override {
    fuzzing::check(begun_ && pixels != nullptr, "bands after the size");
    fuzzing::check(top == next_ && rows >= 1 && top + rows <= height_, "bands in order, inside");
    next_ = top + rows;
  }

  static constexpr int kMaxSide = 1024;

 private:
  bool begun_ = false;
  int height_ = 0;
  int next_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckedBands bands;
  fl::PictureDecoder::decode(data, size, {.maxSide = CheckedBands::kMaxSide}, bands);
  return 0;
}

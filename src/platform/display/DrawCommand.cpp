/*
 * Turns a picture and its transform into a command that records the window pixels it can touch,
 * whether it is drawn at its own size, and, for whole-pixel copies, the rectangle where it lands.
 * looksLike and lookHash look only at what decides the pixels. Where a landing rectangle exists,
 * they compare it in place of the exact matrix, snap and steady, so commands that look alike also
 * hash alike.
 */
#include "platform/display/DrawCommand.h"

#include <cmath>
#include <functional>

#include "platform/display/BitmapData.h"

namespace fl {
namespace {

// Filtering and the rasteriser's rounding may reach a pixel beyond the exact edge.
constexpr double kBleed = 1;

// For example, {2.3, 4, 10, 5} becomes left 1, top 3, width ceil(12.3)+1-1 = 13 and height
// ceil(9)+1-3 = 7.
Rectangle wholePixels(const Rectangle& r) {
  const double left = std::floor(r.x) - kBleed, top = std::floor(r.y) - kBleed;
  return {left, top, std::ceil(r.right()) + kBleed - left, std::ceil(r.bottom()) + kBleed - top};
}

// Positive a and d rule out mirroring.
bool upright(const Matrix& world) { return world.isAxisAligned() && world.a > 0 && world.d > 0; }

bool shownAtOwnSize(const BitmapData& data, const Matrix& world) {
  // Within tolerance: a = 1.0005 on a width of 10 draws 10.005 pixels, 0.005 off, so the picture
  // counts as its own size.
  return upright(world) &&
         std::abs(world.a * data.width() - data.width()) < DrawCommand::SIZE_TOLERANCE &&
         std::abs(world.d * data.height() - data.height()) < DrawCommand::SIZE_TOLERANCE;
}

std::optional<Rectangle> wholePixelCopy(const BitmapData& data, const Matrix& world, bool unscaled,
                                        bool snap, bool steady) {
  // A changing size is resampled: a copy scaled once serves steady sizes only.
  if (!upright(world) || (!unscaled && !steady)) return std::nullopt;
  const double w = world.a * data.width(), h = world.d * data.height();
  // Rounded, or cut towards zero as SDL places a picture at a fractional position.
  const bool rounded = !unscaled || snap;
  const auto place = [rounded](double v) { return rounded ? std::round(v) : std::trunc(v); };
  // Unscaled copies keep their own size exactly; scaled ones round the drawn size, so a = 1.5 on a
  // width of 10 gives 15.
  return Rectangle{place(world.tx), place(world.ty), unscaled ? data.width() : std::round(w),
                   unscaled ? data.height() : std::round(h)};
}

void mix(std::size_t& seed, std::size_t value) {
  // Mixes value into seed with shifts of seed itself, so the order in which values are mixed
  // changes the result.
  seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

}  // namespace

DrawCommand DrawCommand::make(std::shared_ptr<BitmapData> data, const Matrix& world,
                              unsigned char alpha, bool smooth, bool snap, bool steady,
                              const std::optional<Rectangle>& clip) {
  DrawCommand c;
  // Read before data is moved out further down.
  c.picture = data->identity();
  c.version = data->version();
  c.bounds = wholePixels(world.transformBounds(data->rect()));
  if (clip) c.bounds = c.bounds.intersection(*clip);
  c.atOwnSize = shownAtOwnSize(*data, world);
  // Only a command found at its own size counts as unscaled here.
  c.copiedTo = wholePixelCopy(*data, world, c.atOwnSize, snap, steady);
  c.data = std::move(data);
  c.world = world;
  c.alpha = alpha;
  c.smooth = smooth;
  c.snap = snap;
  c.steady = steady;
  c.clip = clip;
  return c;
}

bool DrawCommand::looksLike(const DrawCommand& o) const {
  const auto sameRect = [](const Rectangle& p, const Rectangle& q) {
    return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height;
  };
  const auto sameClip =
      clip.has_value() == o.clip.has_value() && (!clip.has_value() || sameRect(*clip, *o.clip));
  // With a landing rectangle, the rectangle alone decides the place. Without one, the whole matrix
  // and the snap and steady flags must match exactly.
  const bool samePlace =
      copiedTo.has_value() == o.copiedTo.has_value() &&
      (copiedTo ? sameRect(*copiedTo, *o.copiedTo)
                : world.a == o.world.a && world.b == o.world.b && world.c == o.world.c &&
                      world.d == o.world.d && world.tx == o.world.tx && world.ty == o.world.ty &&
                      snap == o.snap && steady == o.steady);
  return picture == o.picture && version == o.version && samePlace && alpha == o.alpha &&
         smooth == o.smooth && sameClip;
}

std::size_t DrawCommand::lookHash() const {
  std::size_t seed = std::hash<std::uint64_t>{}(picture);
  mix(seed, std::hash<std::uint64_t>{}(version));
  // Hashes the same fields that looksLike compares on each branch, so alike commands always give
  // equal hashes.
  if (copiedTo) {
    for (const double v : {copiedTo->x, copiedTo->y, copiedTo->width, copiedTo->height}) {
      mix(seed, std::hash<double>{}(v));
    }
  } else {
    for (const double v : {world.a, world.b, world.c, world.d, world.tx, world.ty}) {
      mix(seed, std::hash<double>{}(v));
    }
    // Snap and steady take bits 9 and 10, clear of the alpha (bits 0-7) and smooth (bit 8) mixed
    // below.
    mix(seed, std::size_t(snap) << 9 | std::size_t(steady) << 10);
  }
  mix(seed, std::size_t(alpha) | std::size_t(smooth) << 8);
  return seed;
}

}  // namespace fl

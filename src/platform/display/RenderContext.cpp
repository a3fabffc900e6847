#include "platform/display/RenderContext.h"

#include <SDL.h>

#include <cmath>

#include "platform/display/BitmapData.h"

namespace fl {
namespace {

constexpr double kSizeTolerance = 0.01;

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, bool software, const StageView& view)
    : renderer_(renderer), software_(software), stageToWindow_(view.toWindow()) {
  // What lies beyond the stage (scenery reaching past the screen's edges) stays out of the bars.
  if (view.hasBars()) pushClip(view.stageRect());
}

void RenderContext::pushClip(const Rectangle& stageRect) {
  const Rectangle windowRect = stageToWindow_.transformBounds(stageRect);
  clips_.push_back(clips_.empty() ? windowRect : clips_.back().intersection(windowRect));
  applyClip();
}

void RenderContext::popClip() {
  if (!clips_.empty()) clips_.pop_back();
  applyClip();
}

void RenderContext::applyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rectangle& c = clips_.back();
  const int left = int(std::floor(c.x)), top = int(std::floor(c.y));
  const SDL_Rect rect{left, top, int(std::ceil(c.right())) - left,
                      int(std::ceil(c.bottom())) - top};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void RenderContext::drawBitmap(BitmapData& data, const Matrix& world, double alpha, bool smooth,
                               bool snap, bool steady) {
  if (!clips_.empty() && clips_.back().isEmpty()) return;
  const auto alphaByte = static_cast<unsigned char>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (alphaByte == 0) return;
  ++drawCalls_;
  if (!world.isAxisAligned() || world.a <= 0 || world.d <= 0) {
    drawTransformed(data, world, alphaByte, smooth);
    return;
  }
  const double w = world.a * data.width(), h = world.d * data.height();
  const bool unscaled =
      std::abs(w - data.width()) < kSizeTolerance && std::abs(h - data.height()) < kSizeTolerance;
  SDL_Texture* texture = nullptr;
  if (unscaled) {
    texture = data.texture(renderer_);
  } else if (software_ && steady) {
    // Scale once, then copy: the software renderer's per-frame scaling is its costliest path.
    texture = data.scaledTexture(renderer_, int(std::lround(w)), int(std::lround(h)), smooth);
  }
  if (texture != nullptr) {
    SDL_SetTextureAlphaMod(texture, alphaByte);
    if (unscaled ? snap : true) {
      int tw = 0, th = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
      const SDL_Rect dst{int(std::lround(world.tx)), int(std::lround(world.ty)), tw, th};
      SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    } else {
      const SDL_FRect dst{float(world.tx), float(world.ty), float(w), float(h)};
      SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    }
    return;
  }
  drawTransformed(data, world, alphaByte, smooth);
}

void RenderContext::drawTransformed(BitmapData& data, const Matrix& world, unsigned char alpha,
                                    bool smooth) {
  SDL_Texture* texture = data.texture(renderer_);
  if (texture == nullptr) return;
  SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetTextureAlphaMod(texture, 255);
  const double w = data.width(), h = data.height();
  const Point corners[4] = {world.apply({0, 0}), world.apply({w, 0}), world.apply({w, h}),
                            world.apply({0, h})};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = {float(corners[i].x), float(corners[i].y)};
    vertices[i].color = {255, 255, 255, alpha};
    vertices[i].tex_coord = {uv[i][0], uv[i][1]};
  }
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

}  // namespace fl

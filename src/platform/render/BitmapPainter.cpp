/*
 * Draws one recorded picture per call, clipped to its own clip and the region. With the software
 * pixels, paintIntoPixels blends it directly and falls back to paintTransformed when it returns
 * false. Otherwise a picture at its own size is copied from its texture, and the rest go through
 * paintTransformed as a textured quad.
 */
#include "platform/render/BitmapPainter.h"

#include <SDL.h>

#include <cmath>

#include "platform/display/BitmapData.h"
#include "platform/render/PixelBlender.h"
#include "platform/render/TurnedBlender.h"

namespace fl {
namespace {

// Casts truncate toward zero: x 3.9 becomes 3, width 5.5 becomes 5.
SDL_Rect wholePixels(const Rectangle& rect) {
  return {int(rect.x), int(rect.y), int(rect.width), int(rect.height)};
}

}  // namespace

void BitmapPainter::clipTo(const Rectangle& rect) {
  const SDL_Rect clip = wholePixels(rect);
  SDL_RenderSetClipRect(renderer_, &clip);
}

void BitmapPainter::paint(const DrawCommand& command, const Rectangle& region) {
  // Nothing to show, nor a copy at its size to make.
  if (command.alpha == 0) return;
  const Rectangle clip = command.clip ? command.clip->intersection(region) : region;
  // The clip missing the picture's bounds leaves nothing to draw.
  if (clip.intersection(command.bounds).isEmpty()) return;
  if (pixels_ != nullptr) {
    if (!paintIntoPixels(command, clip)) paintTransformed(command, clip);
    return;
  }
  const Matrix& world = command.world;
  BitmapData& data = *command.data;
  // Only a picture at its own size uses the plain copy; a null texture sends it to
  // paintTransformed, which returns without drawing if it gets none either.
  SDL_Texture* texture = command.atOwnSize ? data.texture(renderer_) : nullptr;
  if (texture == nullptr) {
    paintTransformed(command, clip);
    return;
  }
  clipTo(clip);
  SDL_SetTextureAlphaMod(texture, command.alpha);
  if (command.snap) {
    // Snapping rounds the offset to whole pixels: tx 10.5 becomes 11, and the size stays the
    // texture's own.
    const SDL_Rect dst{int(std::lround(world.tx)), int(std::lround(world.ty)), data.width(),
                       data.height()};
    SDL_RenderCopy(renderer_, texture, nullptr, &dst);
  } else {
    // Unsnapped, only the scale terms a and d and the offset are used.
    const SDL_FRect dst{float(world.tx), float(world.ty), float(world.a * data.width()),
                        float(world.d * data.height())};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  }
}

void BitmapPainter::prepare(const DrawCommand& command) {
  // Only for the software pixels, and only for a picture that is drawn as a sized copy, not at its
  // own size.
  if (pixels_ == nullptr || !command.copiedTo || command.atOwnSize) return;
  const Rectangle& place = *command.copiedTo;
  command.data->prepareSized(int(place.width), int(place.height), command.smooth);
}

bool BitmapPainter::paintIntoPixels(const DrawCommand& command, const Rectangle& clip) {
  if (!command.copiedTo) return paintTurnedIntoPixels(command, clip);
  const Rectangle& place = *command.copiedTo;
  const PixelRows* source =
      command.data->pixelsSized(int(place.width), int(place.height), command.smooth);
  // No copy at that size yet: false lets paint hand the picture to the renderer.
  if (source == nullptr) return false;
  PixelBlender::draw(*source, *pixels_, int(place.x), int(place.y), wholePixels(clip),
                     command.alpha);
  return true;
}

bool BitmapPainter::paintTurnedIntoPixels(const DrawCommand& command, const Rectangle& clip) {
  // Upright ones changing size go to the renderer, which smooths them.
  if (command.world.isAxisAligned()) return false;
  BitmapData& data = *command.data;
  TurnedBlender::draw(data.pixels(), data.width(), data.height(), command.world, *pixels_,
                      wholePixels(clip), command.alpha);
  return true;
}

void BitmapPainter::paintTransformed(const DrawCommand& command, const Rectangle& clip) {
  BitmapData& data = *command.data;
  SDL_Texture* texture = data.texture(renderer_);
  if (texture == nullptr) return;
  clipTo(clip);
  SDL_SetTextureScaleMode(texture, command.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // Alpha mod may be left set by the copy path; here the alpha rides on the vertex colour instead.
  SDL_SetTextureAlphaMod(texture, 255);
  const Matrix& world = command.world;
  const double w = data.width(), h = data.height();
  const Point corners[4] = {world.apply({0, 0}), world.apply({w, 0}), world.apply({w, h}),
                            world.apply({0, h})};
  const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = {float(corners[i].x), float(corners[i].y)};
    vertices[i].color = {255, 255, 255, command.alpha};
    vertices[i].tex_coord = {uv[i][0], uv[i][1]};
  }
  // Corners 0-1-2-3 go round the quad; the two triangles 0-1-2 and 0-2-3 cover it.
  static const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
  // What follows may be blended straight into the pixels: the renderer's queue goes first.
  if (pixels_ != nullptr) SDL_RenderFlush(renderer_);
}

}  // namespace fl

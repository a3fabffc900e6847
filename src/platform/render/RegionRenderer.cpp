/*
 * Decides which parts of the window a frame must redraw, then redraws them. regionsToDraw compares
 * the frame with the last one drawn, or takes the whole window. growOverResampled widens those
 * regions until each resampled picture lies whole inside them. draw clears each region to the
 * background and paints every command into it. It then keeps the frame, with its pictures let go,
 * as last_ along with the window's size, so that the next frame is compared with this one.
 */
#include "platform/render/RegionRenderer.h"

#include <SDL.h>

#include "platform/display/BitmapData.h"
#include "platform/render/BitmapPainter.h"
#include "platform/render/ChangedRegions.h"
#include "platform/render/RegionSet.h"

namespace fl {

std::vector<Rectangle> RegionRenderer::regionsToDraw(bool keepsPicture, const Rectangle& window,
                                                     const std::vector<DrawCommand>& frame) const {
  RegionSet regions(window);
  // The whole window whenever no earlier picture can be kept: after redrawWhole, on a renderer
  // that keeps none, with region drawing off, or when the window's size differs from the last
  // frame's.
  if (whole_ || !keepsPicture || !regionDrawing_ || window.width != width_ ||
      window.height != height_) {
    regions.addWholeWindow();
  } else {
    for (const Rectangle& changed : ChangedRegions::between(last_, frame)) regions.add(changed);
  }
  std::vector<Rectangle> drawn = regions.regions();
  // Regions grown over the same picture overlap by all of it: joined again, they draw it once.
  while (growOverResampled(drawn, window, frame)) {
    RegionSet joined(window);
    for (const Rectangle& region : drawn) joined.add(region);
    drawn = joined.regions();
  }
  return drawn;
}

bool RegionRenderer::growOverResampled(std::vector<Rectangle>& regions, const Rectangle& window,
                                       const std::vector<DrawCommand>& frame) {
  // A resampled picture is drawn whole in every region it reaches.
  bool any = false;
  // Another sweep is needed because a region grown over one picture may now reach a picture
  // already passed in this sweep; regions only grow and stay inside the window, so the sweeps end.
  for (bool grown = true; grown;) {
    grown = false;
    for (Rectangle& region : regions) {
      for (const DrawCommand& command : frame) {
        if (!command.resampled() || command.bounds.intersection(region).isEmpty()) continue;
        const Rectangle united = region.united(command.bounds).intersection(window);
        // The same size means the region already holds all of the picture that lies in the window.
        if (united.width == region.width && united.height == region.height) continue;
        region = united;
        grown = true;
        any = true;
      }
    }
  }
  return any;
}

void RegionRenderer::clear(const DrawTarget& target, const Rectangle& region, std::uint32_t rgb) {
  const SDL_Rect area{int(region.x), int(region.y), int(region.width), int(region.height)};
  const Uint8 r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  if (target.pixels != nullptr) {
    // The renderer leaves its last clip on its pixels; the fill must not be cut by it.
    SDL_Rect rendererClip;
    SDL_GetClipRect(target.pixels, &rendererClip);
    SDL_SetClipRect(target.pixels, nullptr);
    SDL_FillRect(target.pixels, &area, SDL_MapRGB(target.pixels->format, r, g, b));
    // Put back, so the renderer finds its own clip as it left it.
    SDL_SetClipRect(target.pixels, &rendererClip);
    return;
  }
  // Clipped to the region and filled with blending off, so the colour replaces what was there
  // instead of mixing with it; blending goes back on for the commands painted next.
  SDL_RenderSetClipRect(target.renderer, &area);
  SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target.renderer, r, g, b, 0xFF);
  SDL_RenderFillRect(target.renderer, &area);
  SDL_SetRenderDrawBlendMode(target.renderer, SDL_BLENDMODE_BLEND);
}

std::vector<Rectangle> RegionRenderer::draw(const DrawTarget& target, std::uint32_t backgroundRGB,
                                            std::vector<DrawCommand> frame,
                                            const std::vector<DrawCommand>& backstage) {
  const Rectangle window{0, 0, double(target.width), double(target.height)};
  const std::vector<Rectangle> regions = regionsToDraw(target.keepsPicture, window, frame);
  BitmapPainter painter(target.renderer, target.pixels);
  for (const Rectangle& region : regions) {
    // The bars around a stage that does not fill the window keep the background's colour.
    clear(target, region, backgroundRGB);
    for (const DrawCommand& command : frame) painter.paint(command, region);
  }
  for (const DrawCommand& command : frame) {
    if (command.copiedTo && command.copiedTo->intersection(window).isEmpty()) {
      painter.prepare(command);
    }
  }
  for (const DrawCommand& command : backstage) painter.prepare(command);
  // Cleared so that later drawing on the renderer is not confined to the last region painted.
  SDL_RenderSetClipRect(target.renderer, nullptr);
  // Remembered by how they looked: the pictures themselves may go.
  for (DrawCommand& command : frame) {
    command.data->noteShown();
    command.data.reset();
  }
  BitmapData::endFrame();
  last_ = std::move(frame);
  width_ = target.width;
  height_ = target.height;
  whole_ = false;
  return regions;
}

}  // namespace fl

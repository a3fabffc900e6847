/*
 * Works out which window areas to repaint this frame and paints them with SDL. In software at an
 * unchanged size, only the areas that changed since the last frame are repainted; otherwise the
 * whole window is. regionsToDraw picks the regions. draw fills each one with the background and
 * paints every command clipped to it. It then keeps the frame, stripped of its pictures, as the
 * base for the next comparison.
 */
#include "platform/display/RegionRenderer.h"

#include <SDL.h>

#include "platform/display/BitmapPainter.h"
#include "platform/display/ChangedRegions.h"
#include "platform/display/RegionSet.h"

namespace fl {

std::vector<Rectangle> RegionRenderer::regionsToDraw(bool software, const Rectangle& window,
                                                     const std::vector<DrawCommand>& frame) const {
  RegionSet regions(window);
  // Any of these makes the last frame useless as a base: a forced whole redraw, a hardware
  // renderer, region drawing turned off, or a window resized since then.
  if (whole_ || !software || !regionDrawing_ || window.width != width_ ||
      window.height != height_) {
    regions.addWholeWindow();
  } else {
    for (const Rectangle& changed : ChangedRegions::between(last_, frame)) regions.add(changed);
  }
  std::vector<Rectangle> drawn = regions.regions();
  // A resampled picture is drawn whole in every region it reaches.
  for (bool grown = true; grown;) {
    grown = false;
    for (Rectangle& region : drawn) {
      for (const DrawCommand& command : frame) {
        if (!command.resampled() || command.bounds.intersection(region).isEmpty()) continue;
        const Rectangle united = region.united(command.bounds).intersection(window);
        if (united.width == region.width && united.height == region.height) continue;
        region = united;
        grown = true;
      }
    }
  }
  return drawn;
}

std::vector<Rectangle> RegionRenderer::draw(SDL_Renderer* renderer, bool software,
                                            std::uint32_t backgroundRGB, int windowWidth,
                                            int windowHeight, std::vector<DrawCommand> frame) {
  const Rectangle window{0, 0, double(windowWidth), double(windowHeight)};
  const std::vector<Rectangle> regions = regionsToDraw(software, window, frame);
  BitmapPainter painter(renderer, software);
  for (const Rectangle& region : regions) {
    // Coordinates are truncated to whole pixels for SDL's clip.
    const SDL_Rect area{int(region.x), int(region.y), int(region.width), int(region.height)};
    SDL_RenderSetClipRect(renderer, &area);
    // The bars around a stage that does not fill the window keep the background's colour.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, (backgroundRGB >> 16) & 0xFF, (backgroundRGB >> 8) & 0xFF,
                           backgroundRGB & 0xFF, 0xFF);
    SDL_RenderFillRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& command : frame) painter.paint(command, region);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  // Remembered by how they looked: the pictures themselves may go.
  for (DrawCommand& command : frame) command.data.reset();
  last_ = std::move(frame);
  width_ = windowWidth;
  height_ = windowHeight;
  // whole_ is cleared only once a frame has been drawn, so the next frame may draw just its
  // changes.
  whole_ = false;
  return regions;
}

}  // namespace fl

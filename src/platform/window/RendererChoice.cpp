/*
 * Chooses between SDL's accelerated and software renderers. pick weighs the SDL_RENDER_DRIVER
 * request, the list of render drivers and what OpenGL runs on. shownBy then settles whether the
 * software surface needs an accelerated texture on the given video driver. choose chains the two,
 * and afterFailure builds a software choice on the video driver that shownBy stored. describe
 * joins the kind, the driver and the collected reasons into one line.
 */
#include "platform/window/RendererChoice.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace fl {
namespace {

constexpr std::string_view kSoftware = "software";

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  // Prefix match with case ignored, so "LLVMPIPE (…)" matches "llvmpipe". The unsigned char cast
  // keeps tolower defined for bytes above 0x7F.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool RendererChoice::isSoftwareRasteriser(std::string_view glDriver) {
  // Mesa's names, as its driver loader and its GL_RENDERER string give them.
  constexpr std::array<std::string_view, 4> kRasterisers = {"llvmpipe", "softpipe", "swrast",
                                                            "software rasterizer"};
  // True when any of Mesa's names starts the driver string, e.g. "swrast_dri" or "Software
  // Rasterizer".
  return std::any_of(kRasterisers.begin(), kRasterisers.end(),
                     [&](std::string_view name) { return startsWithIgnoringCase(glDriver, name); });
}

// Callable only on a temporary, such as pick's result; it fills the video fields and moves itself
// out.
RendererChoice RendererChoice::shownBy(std::string_view videoDriver) && {
  // SDL's video drivers that show a software surface without an accelerated renderer.
  constexpr std::array<std::string_view, 3> kOwnFramebuffer = {"x11", "offscreen", "dummy"};
  videoDriver_ = videoDriver;
  // Always true for the accelerated kind. For software it is false only on x11, offscreen or
  // dummy; on "wayland" it is true.
  framebufferAcceleration_ =
      kind_ == Kind::ACCELERATED || std::find(kOwnFramebuffer.begin(), kOwnFramebuffer.end(),
                                              videoDriver) == kOwnFramebuffer.end();
  if (kind_ == Kind::SOFTWARE && framebufferAcceleration_) {
    // Only a software choice that still needs a texture gets this note, e.g. "…; wayland shows it
    // through an accelerated texture".
    reason_ += "; " + std::string(videoDriver) + " shows it through an accelerated texture";
  }
  return std::move(*this);
}

RendererChoice RendererChoice::choose(const Machine& machine) {
  return pick(machine).shownBy(machine.videoDriver);
}

RendererChoice RendererChoice::afterFailure(std::string_view error) const {
  // Reuses the video driver recorded when this choice was made, so the fallback is shown the same
  // way.
  return software("the accelerated renderer failed (" + std::string(error) + ")")
      .shownBy(videoDriver_);
}

RendererChoice RendererChoice::software(std::string reason) {
  return {Kind::SOFTWARE, std::string(kSoftware), std::move(reason)};
}

RendererChoice RendererChoice::pick(const Machine& machine) {
  if (!machine.requested.empty()) {
    // Any request other than "software" counts as accelerated and is passed to SDL by name.
    const Kind kind = machine.requested == kSoftware ? Kind::SOFTWARE : Kind::ACCELERATED;
    return {kind, machine.requested, "SDL_RENDER_DRIVER asks for it"};
  }
  // An empty driver list, or one holding only "software", leads to the software renderer.
  const bool accelerated = std::any_of(machine.drivers.begin(), machine.drivers.end(),
                                       [](const std::string& d) { return d != kSoftware; });
  if (!accelerated) return software("no accelerated renderer");
  // An empty driver name leaves SDL to pick among its accelerated drivers.
  if (machine.glDriver.empty()) return {Kind::ACCELERATED, "", "OpenGL's driver is not known"};
  if (isSoftwareRasteriser(machine.glDriver)) {
    return software("OpenGL would run on " + machine.glDriver + ", a software rasteriser");
  }
  return {Kind::ACCELERATED, "", "OpenGL runs on " + machine.glDriver};
}

std::string RendererChoice::describe() const {
  const std::string name = kind_ == Kind::SOFTWARE
                               ? std::string(kSoftware)
                               : "accelerated" + (driver_.empty() ? "" : " (" + driver_ + ")");
  return name + ": " + reason_;
}

}  // namespace fl

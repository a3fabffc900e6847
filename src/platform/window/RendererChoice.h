#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fl {

// Which of SDL's renderers draws the window. A real GPU gets the accelerated renderer. OpenGL on
// a software rasteriser only adds start-up time, memory and idle CPU to what SDL's software
// renderer does, so there (and where no accelerated renderer exists) the software renderer draws
// straight into the window's surface, with no OpenGL texture behind it.
class RendererChoice {
 public:
  enum class Kind { ACCELERATED, SOFTWARE };

  // What the machine offers.
  struct Machine {
    // SDL_RENDER_DRIVER, which overrides the choice; empty when unset.
    std::string requested;
    // SDL's render drivers, in SDL's order of preference ("opengl", ..., "software").
    std::vector<std::string> drivers;
    // What OpenGL would run on: a GPU's driver ("i915", "amdgpu") or a software rasteriser
    // ("llvmpipe", "softpipe", "swrast").
    std::string glDriver;
    // SDL's video driver ("x11", "wayland").
    std::string videoDriver{};
  };

  static RendererChoice choose(const Machine& machine);
  // The software renderer once the accelerated one could not be made (`error`, SDL's words), on
  // the same video driver.
  RendererChoice afterFailure(std::string_view error) const;
  static bool isSoftwareRasteriser(std::string_view glDriver);

  Kind kind() const { return kind_; }
  // The SDL driver to ask for; empty leaves the pick among the accelerated ones to SDL.
  const std::string& driver() const { return driver_; }
  // Whether SDL may put an accelerated texture behind the software renderer's window surface.
  bool framebufferAcceleration() const { return framebufferAcceleration_; }
  // "software (OpenGL would run on llvmpipe, a software rasteriser)", said once at start.
  std::string describe() const;

 private:
  RendererChoice(Kind kind, std::string driver, std::string reason)
      : kind_(kind), driver_(std::move(driver)), reason_(std::move(reason)) {}
  static RendererChoice software(std::string reason);
  // Software or accelerated, from the renderers and what OpenGL runs on.
  static RendererChoice pick(const Machine& machine);
  // Whether the window's surface needs an accelerated texture to be shown.
  RendererChoice shownBy(std::string_view videoDriver) &&;

  Kind kind_;
  bool framebufferAcceleration_ = true;
  std::string driver_;
  std::string reason_;
  std::string videoDriver_;
};

}  // namespace fl

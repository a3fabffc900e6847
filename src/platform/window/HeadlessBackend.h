#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/window/Backend.h"

struct SDL_Surface;

namespace fl {

// No window: a clock the test advances, input the test queues, and (when asked for) SDL's
// software renderer drawing into a picture the test can read.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(bool render = true) : render_(render) {}
  ~HeadlessBackend() override;

  // Test controls.
  void advance(std::uint64_t ms) { clock_ += ms; }
  void queue(const InputEvent& event) { pending_.push_back(event); }
  // As a window manager does: the window takes another size and says so with the next input.
  void resizeWindow(int width, int height);
  // What the last frame showed, or null when nothing is rendered.
  std::shared_ptr<BitmapData> screenshot() const;
  bool saveScreenshot(const std::string& pngPath) const;
  bool fullScreen() const { return fullScreen_; }
  bool windowHidden() const { return windowHidden_; }
  bool handCursor() const { return handCursor_; }
  int presentedFrames() const { return presented_; }
  // The regions the last frame presented, in window pixels.
  const std::vector<Rectangle>& presentedRegions() const { return presentedRegions_; }
  // Every message box shown, as its title and message; each stands for `boxMs` on the clock,
  // as long as the player takes to close it.
  struct MessageBox {
    std::string title;
    std::string message;
  };
  const std::vector<MessageBox>& messageBoxes() const { return messageBoxes_; }
  void setMessageBoxTime(std::uint64_t boxMs) { messageBoxMs_ = boxMs; }

  void open(const WindowSettings& settings) override;
  SDL_Renderer* renderer() override { return renderer_; }
  bool softwareRenderer() const override { return true; }
  SDL_Surface* rendererPixels() override;
  std::string rendererDescription() const override { return "headless"; }
  std::uint64_t now() override { return clock_; }
  void poll(std::vector<InputEvent>& out) override;
  void present(const DrawTarget& /*target*/, const std::vector<Rectangle>& regions) override {
    ++presented_;
    presentedRegions_ = regions;
  }
  // The frame loop's waits pass at once on the test's clock; the rests are kept, each as the
  // clock reading it was to end at.
  void waitUntil(std::uint64_t dueMs) override { clock_ = std::max(clock_, dueMs); }
  void waitForInput(std::uint64_t dueMs) override {
    rests_.push_back(dueMs);
    if (pending_.empty()) clock_ = std::max(clock_, dueMs);
  }
  const std::vector<std::uint64_t>& rests() const { return rests_; }
  void hideWindow() override { windowHidden_ = true; }
  bool setFullScreen(bool on) override;
  void setHandCursor(bool hand) override { handCursor_ = hand; }
  void outputSize(int& width, int& height) override;
  void showMessageBox(const std::string& title, const std::string& message) override {
    messageBoxes_.push_back({title, message});
    clock_ += messageBoxMs_;
  }

 private:
  void makeSurface(int width, int height);

  bool render_;
  std::uint64_t clock_ = 0;
  std::vector<InputEvent> pending_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool fullScreen_ = false;
  bool windowHidden_ = false;
  bool handCursor_ = false;
  int presented_ = 0;
  std::vector<Rectangle> presentedRegions_;
  std::vector<MessageBox> messageBoxes_;
  std::vector<std::uint64_t> rests_;
  std::uint64_t messageBoxMs_ = 0;
};

}  // namespace fl

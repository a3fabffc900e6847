#include "platform/window/GlDriverProbe.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

namespace fl {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// An X server without DRI3 or DRI2 (Xvfb, most VNC servers) leaves Mesa's GLX on its software
// path, whatever GPU the machine has.
bool displayLacksDirectRendering(Display* display) {
  int opcode = 0, event = 0, error = 0;
  return display != nullptr && XQueryExtension(display, "DRI3", &opcode, &event, &error) == False &&
         XQueryExtension(display, "DRI2", &opcode, &event, &error) == False;
}

// The kernel driver behind the first render node, in the order the kernel numbered them.
std::string renderNodeDriver() {
  std::error_code error;
  std::vector<std::filesystem::path> nodes;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/drm", error)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) nodes.push_back(entry.path());
  }
  std::sort(nodes.begin(), nodes.end());
  for (const auto& node : nodes) {
    const auto driver = std::filesystem::read_symlink(node / "device" / "driver", error);
    if (!error && !driver.filename().empty()) return driver.filename().string();
  }
  return {};
}

}  // namespace

std::string GlDriverProbe::find(_XDisplay* display) {
  const std::string gallium = environment("GALLIUM_DRIVER");
  if (!gallium.empty()) return gallium;
  const std::string software = environment("LIBGL_ALWAYS_SOFTWARE");
  if (!software.empty() && software != "0" && software != "false") return "llvmpipe";
  if (displayLacksDirectRendering(display)) return "swrast";
  const std::string gpu = renderNodeDriver();
  return gpu.empty() ? "swrast" : gpu;
}

}  // namespace fl

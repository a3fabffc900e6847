/*
 * Forwards the program's static calls to the running Application, which running() fetches through
 * Application::current() and throws std::logic_error when there is none. create builds that
 * Application on its own stack around an SdlBackend, calls `start`, then runs the frame loop and
 * ends. The program folder override and the URL opener live in function-local statics that their
 * setters replace. getURL checks each address with isWebAddress before the current opener sees it.
 */
#include "platform/window/Lib.h"

#include <SDL.h>

#include <iostream>
#include <memory>
#include <stdexcept>

#include "platform/files/PackageInfo.h"
#include "platform/net/DesktopUrlOpener.h"
#include "platform/window/Application.h"
#include "platform/window/SdlBackend.h"

namespace fl {
namespace {

// Empty means no override, so programFolder falls back to SDL's base path.
std::string& programFolderOverride() {
  static std::string folder;
  return folder;
}

std::shared_ptr<UrlOpener>& urlOpener() {
  // Made on first use; setUrlOpener may leave nullptr here, and getURL then returns false.
  static std::shared_ptr<UrlOpener> opener = std::make_shared<DesktopUrlOpener>();
  return opener;
}

// "http://" or "https://" (the scheme in any case) and a host, with no control character or
// space anywhere: an address that a browser shows and nothing else acts on.
bool isWebAddress(const std::string& url) {
  std::string scheme;
  for (const char c : url.substr(0, url.find(':'))) {
    scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  const std::size_t rest = scheme.size() + 3;
  const bool known =
      (scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0;
  if (!known || url.size() <= rest || url[rest] == '/') return false;
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    // The cast makes bytes of 0x80 and above compare as large, so only controls, space and DEL are
    // refused.
    if (byte <= 0x20 || byte == 0x7F) return false;
  }
  return true;
}

// At most 200 bytes of text for a log line, every byte that is not printable ASCII as "?", so
// that a hostile text cannot drive the terminal.
std::string printable(const std::string& text) {
  std::string shown = text.substr(0, 200);
  for (char& c : shown) {
    // Bytes of 0x80 and above fall outside the range whether char is signed or not, so they become
    // '?' too.
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return shown;
}

Application& running() {
  Application* app = Application::current();
  if (app == nullptr) throw std::logic_error("no program is running");
  return *app;
}

}  // namespace

void Lib::setPackage(const std::string& company, const std::string& file,
                     const std::string& packageName, const std::string& version) {
  PackageInfo::setPackage(company, file, packageName, version);
}

void Lib::create(const std::function<void()>& start, int width, int height, double frameRate,
                 std::uint32_t color, unsigned flags, const std::string& title) {
  // start runs only after the Application is built and before run, so it can set up the program
  // ahead of the first frame.
  Application app(std::make_unique<SdlBackend>(),
                  WindowSettings{width, height, frameRate, color, flags, title});
  start();
  app.run();
  app.end();
}

Sprite& Lib::current() { return *running().root(); }

std::uint64_t Lib::getTimer() { return running().getTimer(); }

void Lib::exit() { running().exit(); }

void Lib::showMessageBox(const std::string& title, const std::string& message) {
  running().backend().showMessageBox(title, message);
}

std::string Lib::programFolder() {
  if (!programFolderOverride().empty()) return programFolderOverride();
  // SDL's string must go back through SDL_free; a null result means SDL could not tell, and "." is
  // used instead.
  char* base = SDL_GetBasePath();
  std::string folder = base != nullptr ? base : ".";
  SDL_free(base);
  return folder;
}

void Lib::setProgramFolder(std::string folder) { programFolderOverride() = std::move(folder); }

bool Lib::getURL(const std::string& url) {
  if (!isWebAddress(url)) {
    // The refused text is cut and masked before it reaches the log.
    std::cerr << "vestrel: refused to open an address that is not a web page: \"" << printable(url)
              << "\"\n";
    return false;
  }
  // A null opener refuses, as does an opener whose open returns false.
  return urlOpener() != nullptr && urlOpener()->open(url);
}

std::shared_ptr<UrlOpener> Lib::setUrlOpener(std::shared_ptr<UrlOpener> opener) {
  // After the swap the parameter holds the previous opener, which is handed back.
  std::swap(opener, urlOpener());
  return opener;
}

}  // namespace fl

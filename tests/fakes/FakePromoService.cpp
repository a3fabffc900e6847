/*
 * Serves canned replies for three POST paths on a thread of its own and records every request.
 * Every handler and setter takes mutex_, so a test may change the list or pictures and read
 * received() while the server thread answers. received() hands out a copy. The routes are set
 * before startLocalServer runs the server. The destructor stops and joins that thread before the
 * members the handlers use are destroyed.
 */
#include "fakes/FakePromoService.h"

#include <SDL.h>
#include <SDL_image.h>
#include <httplib.h>

#include <algorithm>
#include <stdexcept>

#include "fakes/LocalServer.h"

namespace testing_support {

FakePromoService::FakePromoService() : server_(std::make_unique<httplib::Server>()) {
  for (const char* path : {"/info", "/png", "/click"}) {
    // path points to a string literal, so the capture stays valid while the server runs. The
    // request is recorded before the reply is chosen, so even a 404 is counted.
    server_->Post(path, [this, path](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex_);
      received_.push_back({path, request.body, {request.params.begin(), request.params.end()}});
      const std::string route = path;
      if (route == "/info") {
        response.status = listStatus_.value_or(200);
        response.set_content(list_, "text/plain");
      } else if (route == "/png") {
        const auto found = pictures_.find(request.get_param_value("id"));
        response.status = found == pictures_.end() ? 404 : 200;
        response.set_content(found == pictures_.end() ? "" : found->second, "image/png");
      } else {
        response.set_content("ok", "text/plain");
      }
    });
  }
  port_ = startLocalServer(*server_, thread_);
}

FakePromoService::~FakePromoService() { stopLocalServer(*server_, thread_); }

void FakePromoService::setList(std::string list, std::optional<int> status) {
  std::lock_guard lock(mutex_);
  list_ = std::move(list);
  listStatus_ = status;
}

void FakePromoService::setPicture(const std::string& id, std::string bytes) {
  std::lock_guard lock(mutex_);
  pictures_[id] = std::move(bytes);
}

std::vector<FakePromoService::Received> FakePromoService::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::size_t FakePromoService::count(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(received_.begin(), received_.end(),
                                                [&](const Received& r) { return r.path == path; }));
}

std::string FakePromoService::png(int width, int height, std::uint32_t argb) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) throw std::runtime_error(SDL_GetError());
  SDL_FillRect(surface, nullptr, argb);
  // The buffer holds the raw pixel bytes plus 4096; a 120 x 120 picture gets 57600 + 4096 = 61696.
  // SDL_RWtell, read before the stream is closed, gives the number of bytes written, and the
  // string is cut down to that.
  std::string bytes(static_cast<std::size_t>(width) * height * 4 + 4096, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  const bool saved = IMG_SavePNG_RW(surface, out, 0) == 0;
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error("the fake promotion service could not write a picture");
  return bytes;
}

}  // namespace testing_support

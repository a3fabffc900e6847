/*
 * Loads libcurl at run time. prepare() moves the state from UNLOADED to LOADING once and starts a
 * thread that opens the library, resolves the functions the transfers use and initialises it,
 * ending in READY or MISSING. The destructor joins that thread.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <iostream>

namespace fl {
namespace {

template <typename Function>
bool resolve(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  return out != nullptr;
}

}  // namespace

CurlLibrary& CurlLibrary::system() {
  static CurlLibrary library("libcurl.so.4");
  return library;
}

CurlLibrary::CurlLibrary(std::string soname) : soname_(std::move(soname)) {}

CurlLibrary::~CurlLibrary() {
  if (loading_.joinable()) loading_.join();
}

CurlLibrary::State CurlLibrary::prepare() {
  State expected = State::UNLOADED;
  // compare_exchange lets only the first caller start the thread; every other caller gets the
  // current state back through expected.
  if (state_.compare_exchange_strong(expected, State::LOADING)) {
    loading_ = std::thread([this] { load(); });
    return State::LOADING;
  }
  return expected;
}

void CurlLibrary::load() {
  // RTLD_NOW binds every symbol at once, and RTLD_LOCAL keeps the library's symbols from resolving
  // for other objects.
  void* library = dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
  Api api;
  // All eleven functions must resolve; the && chain stops at the first one missing, which leads to
  // MISSING.
  const bool complete = library != nullptr &&
                        resolve(library, "curl_global_init", api.globalInit) &&
                        resolve(library, "curl_multi_init", api.multiInit) &&
                        resolve(library, "curl_multi_cleanup", api.multiCleanup) &&
                        resolve(library, "curl_multi_add_handle", api.multiAddHandle) &&
                        resolve(library, "curl_multi_remove_handle", api.multiRemoveHandle) &&
                        resolve(library, "curl_multi_perform", api.multiPerform) &&
                        resolve(library, "curl_multi_info_read", api.multiInfoRead) &&
                        resolve(library, "curl_easy_init", api.easyInit) &&
                        resolve(library, "curl_easy_setopt", api.easySetopt) &&
                        resolve(library, "curl_easy_getinfo", api.easyGetinfo) &&
                        resolve(library, "curl_easy_cleanup", api.easyCleanup);
  if (!complete || api.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    std::cerr << "vestrel: no network (" << soname_ << " cannot be used)\n";
    state_ = State::MISSING;
    return;
  }
  api_ = api;
  // The release pairs with prepare()'s read: whoever sees Ready sees the functions.
  state_.store(State::READY, std::memory_order_release);
}

}  // namespace fl

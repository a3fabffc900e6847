#pragma once

#include <curl/curl.h>

#include <atomic>
#include <string>
#include <thread>

namespace fl {

// libcurl, loaded on a thread of its own the first time a transfer is asked for. With the TLS,
// LDAP, SSH and Kerberos libraries it brings along, it held a sixth of the game's memory from the
// start, while most sessions send nothing.
class CurlLibrary {
 public:
  enum class State { UNLOADED, LOADING, READY, MISSING };

  // The functions the transfers use; set once the state is Ready.
  struct Api {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
  };

  // The system's libcurl, shared by the whole program.
  static CurlLibrary& system();

  explicit CurlLibrary(std::string soname);
  ~CurlLibrary();
  CurlLibrary(const CurlLibrary&) = delete;
  CurlLibrary& operator=(const CurlLibrary&) = delete;

  // Starts the loading when nothing has asked for it yet; never waits for it.
  State prepare();
  // Only once prepare() said Ready.
  const Api& api() const { return api_; }

 private:
  void load();

  std::string soname_;
  std::atomic<State> state_{State::UNLOADED};
  Api api_;
  std::thread loading_;
};

}  // namespace fl

#include "fakes/LocalServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {

int startLocalServer(httplib::Server& server, std::thread& thread) {
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) throw std::runtime_error("a fake service found no port");
  // One request per connection: a client's idle connection never holds up the stop.
  server.set_keep_alive_max_count(1);
  thread = std::thread([&server] { server.listen_after_bind(); });
  // A stop before the loop runs would be missed.
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return port;
}

void stopLocalServer(httplib::Server& server, std::thread& thread) {
  server.stop();
  if (thread.joinable()) thread.join();
}

}  // namespace testing_support

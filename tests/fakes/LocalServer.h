#pragma once

#include <thread>

namespace httplib {
class Server;
}

namespace testing_support {

// Starts server on 127.0.0.1 and a free port, serving on thread; returns the port once it runs.
int startLocalServer(httplib::Server& server, std::thread& thread);
// Stops the server and waits for its thread.
void stopLocalServer(httplib::Server& server, std::thread& thread);

}  // namespace testing_support

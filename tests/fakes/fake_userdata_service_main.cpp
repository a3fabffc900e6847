// The fake user-data service as a program of its own, for the end-to-end tests: prints its port
// on the first line, then one line per request ("path query checksum-ok|checksum-bad"), and
// serves until it is killed. Its arguments: the key, then optionally the country it replies.
#include <iostream>
#include <thread>

#include "fakes/FakeUserDataService.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: fake_userdata_service KEY [COUNTRY]\n";
    return 2;
  }
  testing_support::FakeUserDataService service(argv[1]);
  if (argc > 2) service.setBehaviour({.country = argv[2]});
  std::cout << service.port() << std::endl;
  std::size_t reported = 0;
  for (;;) {
    const auto received = service.received();
    for (; reported < received.size(); ++reported) {
      const auto& request = received[reported];
      std::cout << request.path << ' ' << request.query << ' '
                << (request.checksumOk ? "checksum-ok" : "checksum-bad") << std::endl;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

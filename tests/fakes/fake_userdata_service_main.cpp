// The fake user-data service as a program of its own, for the end-to-end tests: prints its port
// on the first line, then one line per request ("path query checksum-ok|checksum-bad"), and
// serves until it is killed. Its arguments: the key, optionally the country it replies, then
// any of
//   --delay MS                        every reply waits this long
//   --status CODE                     every reply comes with this HTTP status
//   --score ID NAME SCORE COUNTRY     a score already on board ID (repeatable)
// With --help or -h in place of the key, the country or an option, it prints its usage and ends.
#include <charconv>
#include <iostream>
#include <string_view>
#include <thread>

#include "fakes/FakeUserDataService.h"

namespace {

constexpr const char* kUsage =
    "usage: fake_userdata_service KEY [COUNTRY] [--delay MS] [--status CODE] "
    "[--score ID NAME SCORE COUNTRY]...\n";

int usage() {
  std::cerr << kUsage;
  return 2;
}

int help() {
  std::cout << kUsage;
  return 0;
}

bool asksForHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }

bool parseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  if (asksForHelp(argv[1])) return help();
  testing_support::FakeUserDataService service(argv[1]);
  testing_support::FakeUserDataService::Behaviour behaviour;
  int at = 2;
  if (at < argc && std::string_view(argv[at]).substr(0, 1) != "-") behaviour.country = argv[at++];
  for (; at < argc; ++at) {
    const std::string_view option = argv[at];
    int number = 0;
    if (asksForHelp(option)) {
      return help();
    } else if (option == "--delay" && at + 1 < argc && parseInt(argv[at + 1], number)) {
      behaviour.delay = std::chrono::milliseconds(number);
      ++at;
    } else if (option == "--status" && at + 1 < argc && parseInt(argv[at + 1], number)) {
      behaviour.status = number;
      ++at;
    } else if (option == "--score" && at + 4 < argc && parseInt(argv[at + 3], number)) {
      service.addScore(argv[at + 1], argv[at + 2], number, argv[at + 4]);
      at += 4;
    } else {
      return usage();
    }
  }
  service.setBehaviour(behaviour);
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

// The fake cross-promotion service as a program of its own, for the end-to-end tests: offers
// one title, "other", with a 120 x 120 picture and this game's own page, prints its port on the
// first line, then one line per request ("path name=value ..."), and serves until it is killed.
// It takes no arguments: --help or -h prints its usage and ends, anything else is refused.
#include <chrono>
#include <iostream>
#include <string_view>
#include <thread>

#include "fakes/FakePromoService.h"

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string_view argument = argv[1];
    const bool help = argc == 2 && (argument == "--help" || argument == "-h");
    (help ? std::cout : std::cerr) << "usage: fake_promo_service\n";
    return help ? 0 : 2;
  }
  testing_support::FakePromoService service;
  service.setList(
      "vestrel;;http://127.0.0.1/vestrel;;;;Vestrel\n"
      "other;;http://127.0.0.1/other;;;;Other Title;;Autre;;Other;;Other;;Anderer;;Otro\n");
  service.setPicture("other", testing_support::FakePromoService::png(120, 120, 0xFF3080E0));
  std::cout << service.port() << std::endl;
  std::size_t reported = 0;
  for (;;) {
    const auto received = service.received();
    for (; reported < received.size(); ++reported) {
      std::cout << received[reported].path;
      for (const auto& [name, value] : received[reported].params) {
        std::cout << ' ' << name << '=' << value;
      }
      std::cout << std::endl;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

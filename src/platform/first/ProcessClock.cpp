/*
 * Reads when the kernel started this process and subtracts that from the boot-time clock now,
 * giving the milliseconds since the process started.
 */
#include "platform/first/ProcessClock.h"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace fl {

double ProcessClock::millisecondsSinceStart() {
  // Field 22 of /proc/self/stat: the start time in clock ticks since boot.
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The name in parentheses may itself hold spaces or ')', so fields are counted after its last
  // ')'; the +2 skips it and the space.
  const auto afterName = text.rfind(')');
  if (afterName == std::string::npos) return -1;
  std::istringstream fields(text.substr(afterName + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double startMs = std::stod(field) * 1000.0 / double(sysconf(_SC_CLK_TCK));
  return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6 - startMs;
}

}  // namespace fl

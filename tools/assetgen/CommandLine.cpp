/*
 * Turns the argument list, without the program name, into Options by reading it as flag-value
 * pairs. It throws std::invalid_argument with the usage text on a missing value, an unknown flag
 * or a missing --out, and a repeated flag keeps its last value.
 */
#include "CommandLine.h"

#include <stdexcept>

namespace assetgen {

namespace {

const char* const kUsage =
    "usage: assetgen --out DIR [--embed FILE] [--window-icon FILE] [--app-icons DIR] [--font TTF] "
    "[--icons DIR] [--flags DIR] [--sheet "
    "FILE] [--preview DIR]";

}  // namespace

Options parseCommandLine(const std::vector<std::string>& arguments) {
  Options options;
  bool hasOut = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    // Checked before the flag is matched, so {"--out", "build", "--sheet"} fails as "--sheet needs
    // a value", and a trailing unknown word fails the same way.
    if (i + 1 >= arguments.size()) throw std::invalid_argument(flag + " needs a value\n" + kUsage);
    const std::filesystem::path value = arguments[++i];
    if (flag == "--out") {
      options.out = value;
      hasOut = true;
    } else if (flag == "--embed") {
      options.embed = value;
    } else if (flag == "--window-icon") {
      options.windowIcon = value;
    } else if (flag == "--app-icons") {
      options.appIcons = value;
    } else if (flag == "--font") {
      options.font = value;
    } else if (flag == "--icons") {
      options.icons = value;
    } else if (flag == "--flags") {
      options.flags = value;
    } else if (flag == "--sheet") {
      options.sheet = value;
    } else if (flag == "--preview") {
      options.preview = value;
    } else {
      throw std::invalid_argument("unknown option " + flag + "\n" + kUsage);
    }
  }
  // An empty argument list also ends here, with the bare usage text.
  if (!hasOut) throw std::invalid_argument(kUsage);
  return options;
}

}  // namespace assetgen

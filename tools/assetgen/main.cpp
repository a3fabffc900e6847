/*
 * Parses the arguments after the program name into options and generates the assets; any
 * std::exception is printed on stderr and gives exit status 1.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "Generator.h"

int main(int argc, char** argv) {
  try {
    const assetgen::Options options =
        assetgen::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    assetgen::generate(options);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "assetgen: %s\n", error.what());
    return 1;
  }
}

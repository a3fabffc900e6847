#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

// The pictures the picture fuzz target starts from (tests/fuzz/corpus/picture): some sound, some
// damaged in ways that once hung a decoder ("hang-*").
inline std::filesystem::path pictureCorpusDir() { return VESTREL_PICTURE_CORPUS; }

inline std::vector<unsigned char> pictureCorpus(const std::string& name) {
  std::ifstream in(pictureCorpusDir() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of the inputs that once hung a decoder.
inline std::vector<std::string> hangingPictures() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(pictureCorpusDir())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("hang-", 0) == 0) names.push_back(name);
  }
  return names;
}

}  // namespace testing_support

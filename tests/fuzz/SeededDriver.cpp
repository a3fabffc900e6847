// Runs a fuzz target without libFuzzer: the seed inputs as they are, then random mutations of
// them, from a fixed seed so that every run of the suite tries the same inputs.
//
//   fuzz_store [--runs N] [--seed S] [--quiet] seed-file-or-folder...
//
// A failing input is written to fuzz-failure.bin in the working folder.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Input = std::vector<std::uint8_t>;

const Input* current = nullptr;

// Async-signal-safe: plain system calls only.
void saveFailure(int signal) {
  const int fd = ::open("fuzz-failure.bin", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0 && current != nullptr) {
    if (::write(fd, current->data(), current->size()) < 0) {
    }
    ::close(fd);
  }
  static const char kSaid[] = "fuzz input that failed: fuzz-failure.bin\n";
  if (::write(STDOUT_FILENO, kSaid, sizeof kSaid - 1) < 0) {
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::vector<Input> readSeeds(const std::vector<std::string>& paths) {
  std::vector<Input> seeds;
  const auto add = [&seeds](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  for (const std::string& path : paths) {
    if (std::filesystem::is_directory(path)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(path)) files.push_back(entry);
      std::sort(files.begin(), files.end());  // the same order on every machine
      for (const auto& file : files) add(file);
    } else {
      add(path);
    }
  }
  if (seeds.empty()) seeds.emplace_back();
  return seeds;
}

class Mutator {
 public:
  Mutator(std::uint64_t seed, const std::vector<Input>& seeds) : random_(seed), seeds_(seeds) {}

  Input next() {
    Input input = seeds_[below(seeds_.size())];
    const std::size_t steps = 1 + below(8);
    for (std::size_t step = 0; step < steps; ++step) mutate(input);
    return input;
  }

 private:
  std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }

  void mutate(Input& input) {
    // Bytes that matter to the readers: structure, numbers, signs, quotes.
    static constexpr char kInteresting[] = "{}[]\":,-.0123456789eE<>/= \\";
    const std::size_t at = below(input.size() + 1);
    switch (below(7)) {
      case 0:  // flip a bit
        if (!input.empty()) input[below(input.size())] ^= std::uint8_t(1u << below(8));
        break;
      case 1:  // an interesting byte
        input.insert(input.begin() + long(at),
                     std::uint8_t(kInteresting[below(sizeof kInteresting - 1)]));
        break;
      case 2: {  // delete a run
        const std::size_t count =
            std::min(input.size() - std::min(at, input.size()), below(16) + 1);
        input.erase(input.begin() + long(std::min(at, input.size())),
                    input.begin() + long(std::min(at, input.size()) + count));
        break;
      }
      case 3: {  // repeat a run
        if (input.empty()) break;
        const std::size_t from = below(input.size());
        const std::size_t count = std::min(input.size() - from, below(32) + 1);
        const Input run(input.begin() + long(from), input.begin() + long(from + count));
        input.insert(input.begin() + long(at), run.begin(), run.end());
        break;
      }
      case 4: {  // deep nesting
        const std::size_t depth = below(64) + 1;
        input.insert(input.begin() + long(at), depth, std::uint8_t(below(2) ? '[' : '{'));
        break;
      }
      case 5: {  // a large or odd number
        static const char* kNumbers[] = {
            "1e300", "-2147483648", "18446744073709551616", "3e9", "999999999", "-7", "81", "0.5",
            "nan",   "-0"};
        const std::string number = kNumbers[below(std::size(kNumbers))];
        input.insert(input.begin() + long(at), number.begin(), number.end());
        break;
      }
      default: {  // splice in another seed
        const Input& other = seeds_[below(seeds_.size())];
        if (other.empty()) break;
        const std::size_t from = below(other.size());
        input.insert(input.begin() + long(at), other.begin() + long(from), other.end());
        break;
      }
    }
  }

  std::mt19937_64 random_;
  const std::vector<Input>& seeds_;
};

}  // namespace

int main(int argc, char** argv) {
  long runs = 1000;
  std::uint64_t seed = 1;
  bool quiet = false;
  std::vector<std::string> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::stol(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::stoull(argv[++i]);
    } else if (arg == "--quiet") {
      quiet = true;
    } else {
      paths.push_back(arg);
    }
  }
  // The readers say what they drop on stderr, once per input: too much to read.
  if (quiet) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDERR_FILENO);
  }
  for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
    std::signal(signal, saveFailure);

  const std::vector<Input> seeds = readSeeds(paths);
  for (const Input& input : seeds) {
    current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  Mutator mutator(seed, seeds);
  for (long run = 0; run < runs; ++run) {
    const Input input = mutator.next();
    current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  current = nullptr;
  std::printf("%zu seeds and %ld mutated inputs, seed %llu: no failure\n", seeds.size(), runs,
              static_cast<unsigned long long>(seed));
  return 0;
}

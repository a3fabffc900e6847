#include "platform/render/ZeroedPages.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>
#include <utility>

namespace fl {
namespace {

// Below this the heap serves, whose memory is often in use already.
constexpr std::size_t kMapped = std::size_t(256) << 10;

}  // namespace

ZeroedPages::ZeroedPages(std::size_t bytes) {
  if (bytes < kMapped) {
    data_ = std::calloc(bytes == 0 ? 1 : bytes, 1);
    if (data_ == nullptr) throw std::bad_alloc();
    return;
  }
  // Populated at once: the system zeroes it in one call rather than at a fault a page.
  mappedBytes_ = bytes;
  data_ = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
               -1, 0);
  if (data_ == MAP_FAILED) {
    data_ = nullptr;
    throw std::bad_alloc();
  }
  mapped_ = data_;
}

ZeroedPages::ZeroedPages(ZeroedPages&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      mapped_(std::exchange(other.mapped_, nullptr)),
      mappedBytes_(std::exchange(other.mappedBytes_, 0)) {}

ZeroedPages::~ZeroedPages() {
  if (mapped_ != nullptr) {
    munmap(mapped_, mappedBytes_);
  } else {
    std::free(data_);
  }
}

}  // namespace fl

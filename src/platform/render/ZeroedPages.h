#pragma once

#include <cstddef>

namespace fl {

// Zeroed memory for a large picture that is composed once and let go (a text's layers): the
// system hands it over zeroed, a large one with every page in place, so that the frame which
// paints is not spent taking it a fault at a time.
class ZeroedPages {
 public:
  explicit ZeroedPages(std::size_t bytes);
  ~ZeroedPages();
  ZeroedPages(ZeroedPages&& other) noexcept;
  ZeroedPages& operator=(ZeroedPages&&) = delete;

  void* data() const { return data_; }

 private:
  void* data_ = nullptr;
  void* mapped_ = nullptr;  // null when the memory came from the heap
  std::size_t mappedBytes_ = 0;
};

}  // namespace fl

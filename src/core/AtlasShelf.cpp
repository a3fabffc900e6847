#include "core/AtlasShelf.h"

#include <malloc.h>

#include <chrono>

#include "platform/files/DamagedInstallation.h"

namespace tavrin::core {

AtlasShelf::~AtlasShelf() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

AtlasShelf& AtlasShelf::shared() {
  static AtlasShelf shelf;
  return shelf;
}

void AtlasShelf::prepare(const AtlasId& atlas) {
  if (shelved_.count(atlas) != 0) return;
  auto job = std::make_shared<Job>();
  try {
    job->files = AtlasCut::locate(atlas.image, atlas.xml);
  } catch (const fl::DamagedInstallation&) {
    return;  // the screen that asks for it says so
  }
  shelved_.emplace(atlas, Shelved{job, job->cut.get_future()});
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
}

bool AtlasShelf::ready(const AtlasId& atlas) const {
  const auto found = shelved_.find(atlas);
  return found == shelved_.end() ||
         found->second.cut.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<TileMan> AtlasShelf::take(const AtlasId& atlas) {
  const auto found = shelved_.find(atlas);
  if (found == shelved_.end()) return std::make_shared<TileMan>(atlas.image, atlas.xml);
  const std::shared_ptr<Job> job = found->second.job;
  std::future<AtlasCut> cut = std::move(found->second.cut);
  shelved_.erase(found);
  // The ids may name other files by now (another asset folder): what was read is not theirs.
  if (job->files != AtlasCut::locate(atlas.image, atlas.xml)) {
    job->dropped = true;
    return std::make_shared<TileMan>(atlas.image, atlas.xml);
  }
  return std::make_shared<TileMan>(cut.get());
}

void AtlasShelf::drop(const AtlasId& atlas) {
  const auto found = shelved_.find(atlas);
  if (found == shelved_.end()) return;
  found->second.job->dropped = true;
  shelved_.erase(found);
}

void AtlasShelf::work() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    if (job->dropped) continue;
    try {
      job->cut.set_value(AtlasCut::read(job->files));
    } catch (...) {
      job->cut.set_exception(std::current_exception());
    }
    // What reading left free in the allocator's arenas (the decoder's and the description's
    // buffers) goes back to the system: atlases are read ahead while a screen stands, at the
    // program's memory peaks.
    malloc_trim(0);
  }
}

}  // namespace tavrin::core

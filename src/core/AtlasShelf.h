#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "core/AtlasCut.h"
#include "core/TileMan.h"

namespace tavrin::core {

// An atlas by its picture's and its description's asset ids.
struct AtlasId {
  std::string image;
  std::string xml;
  auto operator<=>(const AtlasId&) const = default;
};

// Atlases read ahead on a thread of its own for the screens that come next, so that the frame
// which shows one only makes its bitmaps and never waits for a picture to decode. An atlas that
// was not put on the shelf is read when asked for, on the asking thread.
class AtlasShelf {
 public:
  AtlasShelf() = default;
  // Waits for the atlas being read, if any.
  ~AtlasShelf();
  AtlasShelf(const AtlasShelf&) = delete;
  AtlasShelf& operator=(const AtlasShelf&) = delete;

  // The program's shelf.
  static AtlasShelf& shared();

  // Starts reading the atlas, unless it is on the shelf already.
  void prepare(const AtlasId& atlas);
  // Whether a take of the atlas would not wait: it is read, or it was never put on the shelf.
  bool ready(const AtlasId& atlas) const;
  // The atlas, taken off the shelf once read, else read now. Damage throws as TileMan does, to
  // the taker.
  std::shared_ptr<TileMan> take(const AtlasId& atlas);
  // Lets go of an atlas no screen will take; one being read is let go once read.
  void drop(const AtlasId& atlas);

 private:
  struct Job {
    AtlasCut::Files files;
    std::promise<AtlasCut> cut;
    std::atomic<bool> dropped = false;
  };
  struct Shelved {
    std::shared_ptr<Job> job;
    std::future<AtlasCut> cut;
  };

  void work();

  std::map<AtlasId, Shelved> shelved_;  // the asking thread's
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<Job>> jobs_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace tavrin::core

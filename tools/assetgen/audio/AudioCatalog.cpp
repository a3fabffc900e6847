/*
 * Renders every music track and sound effect on a small thread pool and writes each as an Ogg file
 * under outDir. Paths are listed on the calling thread in catalogue order before any job runs, so
 * the returned order doesn't depend on scheduling.
 */
#include "audio/AudioCatalog.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

#include "audio/MusicTracks.h"
#include "audio/OggWriter.h"
#include "audio/Random.h"
#include "audio/SoundEffects.h"
#include "core/AssetNames.h"
#include "output/OutputFile.h"

namespace assetgen::audio {

namespace {

constexpr double kEffectQuality = 0.5;
constexpr double kMusicQuality = 0.4;
constexpr unsigned kMaxWorkers = 4;

// The stream serial number of a file: fixed, and different for every file.
std::uint32_t serialOf(const std::string& relativePath) {
  // Deriving the serial from the path, not at random, keeps encoded bytes repeatable for unchanged
  // audio.
  return static_cast<std::uint32_t>(Random::seedOf(relativePath));
}

// Runs the jobs on a few threads, longest first as given; rethrows the first failure.
void runInParallel(const std::vector<std::function<void()>>& jobs) {
  // hardware_concurrency may return 0; the clamp turns that into one worker and caps the pool at
  // four.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxWorkers);
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto work = [&] {
    // Workers claim indices atomically, so each job runs once. A failing job doesn't stop the
    // rest, and only the first exception is kept.
    for (std::size_t job = next++; job < jobs.size(); job = next++) {
      try {
        jobs[job]();
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < workers; ++i) threads.emplace_back(work);
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

std::vector<std::string> writeAllAudio(const std::filesystem::path& outDir) {
  std::vector<std::string> written;
  std::vector<std::function<void()>> jobs;
  const std::vector<Song> songs = MusicTracks::all();
  for (const Song& song : songs) {
    const std::string path = tavrin::core::assets::musicFile(song.id);
    written.push_back(path);
    // `song` is captured by reference; `songs` outlives the jobs, which all finish inside
    // runInParallel.
    jobs.emplace_back([&song, path, &outDir] {
      const StereoBuffer loop = MusicTracks::render(song);
      writeIfChanged(outDir / path, OggWriter(kMusicQuality, serialOf(path)).encode(loop));
    });
  }
  for (const SoundEffect& effect : SoundEffects::all()) {
    const std::string path = std::string(tavrin::core::assets::SOUND_FOLDER) + "/" +
                             tavrin::core::assets::soundFile(effect.name);
    written.push_back(path);
    jobs.emplace_back([&effect, path, &outDir] {
      const StereoBuffer sound = SoundEffects::render(effect);
      writeIfChanged(outDir / path, OggWriter(kEffectQuality, serialOf(path)).encode(sound));
    });
  }
  runInParallel(jobs);
  return written;
}

}  // namespace assetgen::audio

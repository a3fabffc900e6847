/*
 * Produces the tool's whole output in generate. Sound synthesis and the loading picture start as
 * std::async tasks, the icons are written on the calling thread, and then renderAll draws the game
 * and hint atlases in parallel. Each rendered atlas is written and recorded in the manifest and
 * the library description, game atlases as images and hints as movie clips. Review pictures come
 * last, and the loading future is awaited at the very end.
 */
#include "Generator.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <mutex>
#include <thread>

#include "AtlasCatalog.h"
#include "art/AppIcon.h"
#include "art/LoadingPicture.h"
#include "audio/AudioCatalog.h"
#include "output/AssetPaths.h"
#include "output/EmbeddedJpeg.h"
#include "output/LibraryDescription.h"
#include "output/Manifest.h"
#include "output/OutputFile.h"
#include "output/TextureAtlasWriter.h"
#include "output/WindowIcon.h"
#include "review/ContactSheet.h"
#include "review/MenuPreview.h"
#include "review/PreviewScreen.h"

namespace assetgen {

namespace {

constexpr int kJpegQuality = 90;

// Draws the atlases on a few worker threads; each atlas is independent of the others.
std::vector<RenderedAtlas> renderAll(const std::vector<Atlas>& atlases) {
  // The shared counter hands out each index once, so each slot has a single writer and needs no
  // lock; only the failure slot does.
  std::vector<RenderedAtlas> rendered(atlases.size());
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&] {
    // A thread keeps taking the next free index until the counter passes the end. Every atlas is
    // still tried after a failure, and when several throw, the last one stored is rethrown.
    for (std::size_t i = next++; i < atlases.size(); i = next++) {
      try {
        rendered[i] = renderAtlas(atlases[i]);
      } catch (...) {
        std::lock_guard lock(failureLock);
        failure = std::current_exception();
      }
    }
  };
  // hardware_concurrency may report 0, which the clamp raises to 2; a 16-thread machine gets 8
  // workers.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < workers; ++i) threads.emplace_back(work);
  for (auto& thread : threads) thread.join();
  // Rethrown only after every thread has joined, so no worker outlives the vectors it writes into.
  if (failure) std::rethrow_exception(failure);
  return rendered;
}

// Dereferences options.embed, so it is only launched when that is set; without --font the default
// TitleFont is used.
void writeLoadingPicture(const Options& options) {
  const TitleFont font = options.font ? TitleFont(*options.font) : TitleFont();
  const SurfacePtr picture = art::paintLoadingPicture(font);
  writeIfChanged(*options.embed, embeddedPictureSource(encodeJpeg(picture, kJpegQuality)));
}

// The desktop's icons as hicolor/<n>x<n>/apps/vestrel.png, and the window's own.
void writeIcons(const Options& options) {
  if (options.appIcons) {
    for (const int size : art::kAppIconSizes) {
      const std::string folder = std::to_string(size) + "x" + std::to_string(size);
      writeIfChanged(*options.appIcons / folder / "apps" / "vestrel.png",
                     encodePng(art::paintAppIcon(size)));
    }
  }
  if (options.windowIcon) {
    std::vector<SurfacePtr> pictures;
    for (const int size : art::kWindowIconSizes) pictures.push_back(art::paintAppIcon(size));
    writeIfChanged(*options.windowIcon, windowIconSource(pictures));
  }
}

}  // namespace

void generate(const Options& options) {
  // Sound synthesis is the slowest part: it runs beside the pictures.
  auto audio = std::async(std::launch::async, audio::writeAllAudio, options.out);
  std::future<void> loading;
  if (options.embed) loading = std::async(std::launch::async, writeLoadingPicture, options);
  writeIcons(options);

  const ArtSources sources{options.font, options.icons, options.flags};
  std::vector<Atlas> atlases = gameAtlases(sources);
  // Game atlases come first and hints after, and renderAll keeps positions, so entries of rendered
  // below gameAtlasCount are the game atlases.
  const std::size_t gameAtlasCount = atlases.size();
  for (auto& hint : hintAtlases(sources)) atlases.push_back(std::move(hint));
  const std::vector<RenderedAtlas> rendered = renderAll(atlases);
  const std::vector<RenderedAtlas> gameRendered(rendered.begin(),
                                                rendered.begin() + gameAtlasCount);

  Manifest manifest;
  LibraryDescription library(paths::kImageLibrary);
  const TextureAtlasWriter writer(options.out);
  for (std::size_t i = 0; i < rendered.size(); ++i) {
    const Atlas& atlas = *rendered[i].atlas;
    for (const auto& path : writer.write(rendered[i])) manifest.add(path);
    if (i < gameAtlasCount) {
      library.addImage(atlas.symbol(), atlas.picturePath());
    } else {
      library.addMovieClip(atlas.id(), atlas.picturePath(), atlas.descriptionPath(),
                           static_cast<int>(atlas.tiles().size()));
    }
  }
  writeIfChanged(options.out / paths::kLibraryDescription, library.toJson());
  manifest.add(paths::kLibraryDescription);
  manifest.add(paths::kFont);  // copied beside the program by the build
  // get waits for the audio task and rethrows any failure from it, so the sound files join the
  // manifest before the manifest is written.
  for (const auto& path : audio.get()) manifest.add(path);
  writeIfChanged(options.out / paths::kManifest, manifest.toJson());

  if (options.sheet) writeIfChanged(*options.sheet, encodePng(makeContactSheet(gameRendered)));
  if (options.preview) {
    writePreviews(gameRendered, *options.preview);
    // Menu previews get the hint atlases as well; the sheet and the other previews get only the
    // game atlases.
    writeMenuPreviews(rendered, *options.preview);
  }
  if (loading.valid()) loading.get();
}

}  // namespace assetgen

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Config.h"
#include "core/FontMan.h"
#include "menu/widgets/Text.h"
#include "platform/window/Application.h"
#include "platform/window/Assets.h"
#include "platform/window/Capabilities.h"
#include "platform/window/HeadlessBackend.h"

namespace {

using tavrin::menu::ItemDef;
using tavrin::menu::Text;

constexpr int kFields = 30;

// A glowing menu text as the screens have them.
ItemDef glowingText(double x, double y, double width, std::string text) {
  return ItemDef{.x = x,
                 .y = y,
                 .width = width,
                 .size = 30,
                 .color = 0xFFFFFF,
                 .bold = true,
                 .align = "center",
                 .outline = 0x000000,
                 .texts = {{"en", std::move(text)}}};
}

// The screenful of glowing menu texts of TextScreen: three columns of ten lines.
std::vector<ItemDef> textColumns() {
  std::vector<ItemDef> fields;
  for (int i = 0; i < kFields; ++i) {
    fields.push_back(glowingText(0.02 + 0.33 * (i / 10), 0.02 + 0.095 * (i % 10), 0.3,
                                 "Line " + std::to_string(i) + " of text"));
  }
  return fields;
}

// A headless program showing glowing menu texts, drawn by SDL's software renderer as on a
// machine without a GPU.
class TextScreen {
 public:
  explicit TextScreen(const std::vector<ItemDef>& fields = textColumns(), int width = 1024,
                      int height = 600) {
    fl::Capabilities::setScreenResolution(width, height);
    auto backend = std::make_unique<fl::HeadlessBackend>(true);
    backend_ = backend.get();
    app_ = std::make_unique<fl::Application>(std::move(backend),
                                             fl::WindowSettings{width, height, 30, 0, 0, "bench"});
    tavrin::core::Config::init();
    // Both throw, naming the file, where the built assets lack the list or the font.
    fl::Assets::initialize(VESTREL_GAME_DIR);
    tavrin::core::FontMan::init();
    for (const ItemDef& field : fields) {
      auto text = std::make_shared<Text>(field, "en");
      text->setAlpha(1);
      app_->root()->addChild(text);
      texts_.push_back(text);
    }
    frame();
  }

  void frame() {
    backend_->advance(33);
    app_->frame();
  }
  Text& text(int i) { return *texts_[i]; }
  int paints() const {
    int n = 0;
    for (const auto& t : texts_) n += t->field()->paintCount();
    return n;
  }

 private:
  fl::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<fl::Application> app_;
  std::vector<std::shared_ptr<Text>> texts_;
};

// The common case: every text is drawn from its cached picture.
void BM_TextFrameOfCachedGlowingTexts(benchmark::State& state) {
  TextScreen screen;
  const int before = screen.paints();
  for (auto _ : state) screen.frame();
  state.counters["paints"] = screen.paints() - before;
}
BENCHMARK(BM_TextFrameOfCachedGlowingTexts)->Unit(benchmark::kMillisecond);

// A score counting up: one of the texts changes, and is drawn anew, every frame.
void BM_TextFrameWithOneTextRedrawn(benchmark::State& state) {
  TextScreen screen;
  int score = 0;
  for (auto _ : state) {
    screen.text(0).setText(std::to_string(++score));
    screen.frame();
  }
}
BENCHMARK(BM_TextFrameWithOneTextRedrawn)->Unit(benchmark::kMillisecond);

// A text at a passing scale (a caption popping in): stretched from its picture, never redrawn.
void BM_TextFrameWithOneTextScaling(benchmark::State& state) {
  TextScreen screen;
  double scale = 1;
  for (auto _ : state) {
    scale = scale > 1.5 ? 1 : scale + 0.01;
    screen.text(0).setScale(scale);
    screen.frame();
  }
}
BENCHMARK(BM_TextFrameWithOneTextScaling)->Unit(benchmark::kMillisecond);

// The play screen's how-to at full HD, its four glowing lines painted anew each frame, as in the
// frame that shows the screen.
void BM_HowToPaintedAtFullHd(benchmark::State& state) {
  // As the game's entry sets it: large pictures come from the system and go back to it.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  ItemDef howTo = glowingText(0.01, 0.05, 0.98,
                              "The goal is to remove balls by forming lines (horizontal, vertical "
                              "or diagonal) of 4+ balls of the same colour. Game is played turn "
                              "by turn.");
  howTo.multiline = true;
  TextScreen screen({howTo}, 1920, 1080);
  int turn = 0;
  for (auto _ : state) {
    screen.text(0).setText(howTo.texts.at("en") + ((++turn % 2) != 0 ? "" : " "));
    screen.frame();
  }
}
BENCHMARK(BM_HowToPaintedAtFullHd)->Unit(benchmark::kMillisecond);

}  // namespace

// Checks of the generated sound effects and music: every file the game loads decodes, effects
// are short and start and end in silence, tracks are long, equally loud and loop without a click.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "core/AssetNames.h"

#include "support/GameDir.h"

namespace {

namespace names = tavrin::core::assets;

using testing_support::kGameDir;
constexpr int kSampleRate = 44100;

// A decoded file, as interleaved float samples.
struct Decoded {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;

  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / rate; }
  float at(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }

  double peak() const {
    float result = 0.0f;
    for (const float s : samples) result = std::max(result, std::abs(s));
    return result;
  }
  // Over the frames [from, to).
  double rms(std::size_t from, std::size_t to) const {
    double sum = 0.0;
    for (std::size_t i = from * channels; i < to * channels; ++i) sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>((to - from) * channels));
  }
  double rms() const { return rms(0, frames()); }
};

Decoded decode(const std::filesystem::path& file) {
  Decoded result;
  SF_INFO info{};
  SNDFILE* sound = sf_open(file.c_str(), SFM_READ, &info);
  if (sound == nullptr) {
    ADD_FAILURE() << file << " does not decode: " << sf_strerror(nullptr);
    return result;
  }
  EXPECT_EQ(info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_OGG) << file;
  EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_VORBIS) << file;
  result.channels = info.channels;
  result.rate = info.samplerate;
  result.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
  const sf_count_t read = sf_readf_float(sound, result.samples.data(), info.frames);
  sf_close(sound);
  EXPECT_EQ(read, info.frames) << file;
  return result;
}

double decibels(double level) { return 20.0 * std::log10(level); }

// Each decoded file is shared by the tests of this suite.
const Decoded& decoded(const std::string& relativePath) {
  static std::map<std::string, Decoded> cache;
  auto found = cache.find(relativePath);
  if (found == cache.end()) {
    found = cache.emplace(relativePath, decode(kGameDir / relativePath)).first;
  }
  return found->second;
}

const Decoded& decodedEffect(std::string_view name) {
  return decoded(std::string(names::SOUND_FOLDER) + "/" + names::soundFile(name));
}

struct EffectCase {
  const char* name;
  double maxSeconds;
};

void PrintTo(const EffectCase& effect, std::ostream* out) { *out << effect.name; }

class SoundEffectFile : public ::testing::TestWithParam<EffectCase> {};

TEST_P(SoundEffectFile, IsShortCleanAndAtTheCommonLevel) {
  const auto& [name, maxSeconds] = GetParam();
  const Decoded& sound = decodedEffect(name);
  ASSERT_GT(sound.frames(), 0u);
  EXPECT_EQ(sound.rate, kSampleRate);
  EXPECT_GE(sound.seconds(), 0.03);
  EXPECT_LE(sound.seconds(), maxSeconds);

  // Loud enough to hear, never clipped, and all effects about equally loud.
  EXPECT_GT(decibels(sound.peak()), -6.0);
  EXPECT_LT(decibels(sound.peak()), -1.0);

  // No click at either end: the first and last milliseconds are close to silence.
  const std::size_t edge = kSampleRate / 1000;
  for (int channel = 0; channel < sound.channels; ++channel) {
    EXPECT_LT(std::abs(sound.at(0, channel)), 0.01f) << name;
    EXPECT_LT(std::abs(sound.at(sound.frames() - 1, channel)), 0.01f) << name;
  }
  EXPECT_LT(sound.rms(0, edge), 0.05) << name;
  EXPECT_LT(sound.rms(sound.frames() - edge, sound.frames()), 0.05) << name;
}

// A sound off centre wastes headroom and thumps when it starts and stops.
TEST_P(SoundEffectFile, IsCentredOnZero) {
  const auto& [name, maxSeconds] = GetParam();
  const Decoded& sound = decodedEffect(name);
  ASSERT_GT(sound.frames(), 0u);
  for (int channel = 0; channel < sound.channels; ++channel) {
    double sum = 0.0;
    for (std::size_t i = 0; i < sound.frames(); ++i) sum += sound.at(i, channel);
    EXPECT_LT(std::abs(sum / static_cast<double>(sound.frames())), 0.0005)
        << name << " channel " << channel;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundEffectFile,
    ::testing::Values(EffectCase{names::sound::CLICK, 0.3}, EffectCase{names::sound::SELECT, 0.5},
                      EffectCase{names::sound::MOVE, 0.6}, EffectCase{names::sound::NO_MOVE, 0.6},
                      EffectCase{names::sound::LINE, 1.2}, EffectCase{names::sound::LEVEL_UP, 2.0},
                      EffectCase{names::sound::END, 2.0}, EffectCase{names::sound::JINGLE, 0.99}),
    [](const auto& info) { return std::string(info.param.name); });

const std::vector<std::string> kThemes(names::THEMES.begin(), names::THEMES.end());

using names::musicFile;

class MusicFile : public ::testing::TestWithParam<std::string> {};

TEST_P(MusicFile, IsALongStereoTrackBelowFullScale) {
  const Decoded& track = decoded(musicFile(GetParam()));
  ASSERT_GT(track.frames(), 0u);
  EXPECT_EQ(track.rate, kSampleRate);
  EXPECT_EQ(track.channels, 2);
  EXPECT_GE(track.seconds(), 60.0);
  EXPECT_LT(decibels(track.peak()), -1.0);
}

// The game loops each track end to start: the jump from the last frame to the first must look
// like any other step of the music around it, and neither end may fade into a gap.
TEST_P(MusicFile, LoopsWithoutAClickOrAGap) {
  const Decoded& track = decoded(musicFile(GetParam()));
  ASSERT_GT(track.seconds(), 1.0);
  const std::size_t frames = track.frames();
  const std::size_t window = kSampleRate / 20;
  for (int channel = 0; channel < track.channels; ++channel) {
    std::vector<float> steps;
    for (std::size_t i = frames - window; i + 1 < frames; ++i) {
      steps.push_back(std::abs(track.at(i + 1, channel) - track.at(i, channel)));
    }
    for (std::size_t i = 0; i + 1 < window; ++i) {
      steps.push_back(std::abs(track.at(i + 1, channel) - track.at(i, channel)));
    }
    const auto high = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), high, steps.end());
    const float seam = std::abs(track.at(0, channel) - track.at(frames - 1, channel));
    EXPECT_LE(seam, 2.0f * *high) << "channel " << channel;
  }
  const std::size_t quarter = kSampleRate / 4;
  EXPECT_GT(track.rms(0, quarter), 0.1 * track.rms());
  EXPECT_GT(track.rms(frames - quarter, frames), 0.1 * track.rms());
}

// The loop comes round to its start again and again: a quiet opening would be heard as a dip
// in every round.
TEST_P(MusicFile, OpensAsLoudAsItGoesOn) {
  const Decoded& track = decoded(musicFile(GetParam()));
  ASSERT_GT(track.seconds(), 20.0);
  const std::size_t opening = 10 * static_cast<std::size_t>(kSampleRate);
  EXPECT_GT(decibels(track.rms(0, opening)), decibels(track.rms()) - 3.0);
}

INSTANTIATE_TEST_SUITE_P(Themes, MusicFile, ::testing::ValuesIn(kThemes),
                         [](const auto& info) { return info.param; });

// The share of a sound's energy above a frequency, by a discrete Fourier transform of its
// first channel.
double energyAbove(const Decoded& sound, double hertz) {
  const std::size_t n = sound.frames();
  double above = 0.0;
  double total = 0.0;
  for (std::size_t k = 1; k < n / 2; ++k) {
    double re = 0.0;
    double im = 0.0;
    const double step = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
      re += sound.at(i, 0) * std::cos(step * static_cast<double>(i));
      im -= sound.at(i, 0) * std::sin(step * static_cast<double>(i));
    }
    const double energy = re * re + im * im;
    total += energy;
    if (static_cast<double>(k) * sound.rate / static_cast<double>(n) > hertz) above += energy;
  }
  return total > 0.0 ? above / total : 0.0;
}

// The click is heard on every button: a soft tick, not a hiss.
TEST(ClickSound, HasLittleEnergyAboveTenKilohertz) {
  const Decoded& click = decodedEffect(names::sound::CLICK);
  ASSERT_GT(click.frames(), 0u);
  EXPECT_LT(energyAbove(click, 10000.0), 0.02);
}

TEST(MusicLoudness, TracksAreWithinTwoDecibelsOfEachOther) {
  std::vector<double> levels;
  for (const std::string& theme : kThemes) {
    const Decoded& track = decoded(musicFile(theme));
    ASSERT_GT(track.frames(), 0u) << theme;
    levels.push_back(decibels(track.rms()));
  }
  const auto [quietest, loudest] = std::minmax_element(levels.begin(), levels.end());
  EXPECT_LT(*loudest - *quietest, 2.0);
}

}  // namespace

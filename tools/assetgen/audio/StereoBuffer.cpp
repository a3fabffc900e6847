/*
 * Two equal-length float channels that sounds are panned into and summed into, plus the level
 * measures and in-place shaping applied to finished sounds. Mono sources enter through add, which
 * drops what runs past the end, or addWrapped, which wraps it to the start for loops; mix sums
 * whole buffers; the other methods rescale, limit, fade or re-centre every sample.
 */
#include "audio/StereoBuffer.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioFormat.h"

namespace assetgen::audio {

namespace {

// Constant-power panning over a quarter circle: pan -1 gives left 1 and right 0, and pan 0 gives
// about 0.707 on both, so the squared gains always sum to 1; out-of-range pans are clamped.
double leftGain(double pan) { return std::cos((std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0); }
double rightGain(double pan) { return std::sin((std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0); }

// A raised-cosine ramp from 0 to 1 over count frames.
double ramp(std::size_t index, std::size_t count) {
  return 0.5 - 0.5 * std::cos(kPi * static_cast<double>(index) / static_cast<double>(count));
}

}  // namespace

StereoBuffer::StereoBuffer(std::size_t frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}

void StereoBuffer::addWrapped(const std::vector<float>& mono, std::ptrdiff_t start, double pan) {
  const auto length = static_cast<std::ptrdiff_t>(frames());
  if (length == 0) return;
  const auto gl = static_cast<float>(leftGain(pan));
  const auto gr = static_cast<float>(rightGain(pan));
  // % truncates toward zero, so adding length maps a negative start inside the buffer: with length
  // 100, start -3 becomes 97.
  std::ptrdiff_t index = ((start % length) + length) % length;
  for (const float sample : mono) {
    left_[index] += gl * sample;
    right_[index] += gr * sample;
    if (++index == length) index = 0;
  }
}

void StereoBuffer::add(const std::vector<float>& mono, std::size_t start, double pan) {
  const auto gl = static_cast<float>(leftGain(pan));
  const auto gr = static_cast<float>(rightGain(pan));
  for (std::size_t i = 0; i < mono.size() && start + i < frames(); ++i) {
    left_[start + i] += gl * mono[i];
    right_[start + i] += gr * mono[i];
  }
}

void StereoBuffer::mix(const StereoBuffer& other, double gain) {
  if (gain == 0.0) return;
  const auto g = static_cast<float>(gain);
  const std::size_t count = std::min(frames(), other.frames());
  for (std::size_t i = 0; i < count; ++i) {
    left_[i] += g * other.left_[i];
    right_[i] += g * other.right_[i];
  }
}

double StereoBuffer::peak() const {
  float result = 0.0f;
  for (std::size_t i = 0; i < frames(); ++i) {
    result = std::max({result, std::abs(left_[i]), std::abs(right_[i])});
  }
  return result;
}

double StereoBuffer::rms() const {
  if (frames() == 0) return 0.0;
  double sum = 0.0;
  for (std::size_t i = 0; i < frames(); ++i) {
    sum += static_cast<double>(left_[i]) * left_[i] + static_cast<double>(right_[i]) * right_[i];
  }
  return std::sqrt(sum / (2.0 * static_cast<double>(frames())));
}

void StereoBuffer::scale(double gain) {
  const auto g = static_cast<float>(gain);
  for (std::size_t i = 0; i < frames(); ++i) {
    left_[i] *= g;
    right_[i] *= g;
  }
}

// Samples at or below the knee are untouched; above it, tanh bends them toward the ceiling without
// reaching it, keeping their sign. With knee 0.8 and ceiling 1.0, a magnitude of 1.0 becomes 0.8 +
// 0.2 · tanh(1), about 0.952. The ceiling must lie above the knee, since room divides.
void StereoBuffer::softLimit(double knee, double ceiling) {
  const double room = ceiling - knee;
  const auto bend = [&](float& sample) {
    const double magnitude = std::abs(sample);
    if (magnitude <= knee) return;
    const double bent = knee + room * std::tanh((magnitude - knee) / room);
    sample = static_cast<float>(std::copysign(bent, sample));
  };
  for (std::size_t i = 0; i < frames(); ++i) {
    bend(left_[i]);
    bend(right_[i]);
  }
}

void StereoBuffer::fadeEdges(double fadeInSeconds, double fadeOutSeconds) {
  const auto fadeIn = std::min(frames(), static_cast<std::size_t>(fadeInSeconds * kSampleRate));
  const auto fadeOut = std::min(frames(), static_cast<std::size_t>(fadeOutSeconds * kSampleRate));
  for (std::size_t i = 0; i < fadeIn; ++i) {
    const auto g = static_cast<float>(ramp(i, fadeIn));
    left_[i] *= g;
    right_[i] *= g;
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    // The fade counts back from the last frame, which gets ramp 0, so the sound ends in exact
    // silence.
    const std::size_t index = frames() - 1 - i;
    const auto g = static_cast<float>(ramp(i, fadeOut));
    left_[index] *= g;
    right_[index] *= g;
  }
}

// Spreads each channel's sum over a sin² window and subtracts it, so every channel ends with a
// zero sum while its first frame, where the window is zero, stays unchanged.
void StereoBuffer::removeOffset() {
  const std::size_t length = frames();
  std::vector<double> swell(length);
  double swellSum = 0.0;
  for (std::size_t i = 0; i < length; ++i) {
    const double s = std::sin(kPi * static_cast<double>(i) / static_cast<double>(length));
    swell[i] = s * s;
    swellSum += swell[i];
  }
  // Empty or one-frame buffers have a zero window and are left as they are.
  if (swellSum <= 0.0) return;
  for (std::vector<float>* channel : {&left_, &right_}) {
    double sum = 0.0;
    for (const float sample : *channel) sum += sample;
    for (std::size_t i = 0; i < length; ++i) {
      (*channel)[i] -= static_cast<float>(sum * swell[i] / swellSum);
    }
  }
}

void StereoBuffer::clear() {
  std::fill(left_.begin(), left_.end(), 0.0f);
  std::fill(right_.begin(), right_.end(), 0.0f);
}

}  // namespace assetgen::audio

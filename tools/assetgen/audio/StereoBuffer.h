#pragma once

#include <cstddef>
#include <vector>

namespace assetgen::audio {

// Two channels of float samples at kSampleRate, with the level operations that mixing and
// mastering need.
class StereoBuffer {
 public:
  explicit StereoBuffer(std::size_t frames = 0);

  std::size_t frames() const { return left_.size(); }
  std::vector<float>& left() { return left_; }
  std::vector<float>& right() { return right_; }
  const std::vector<float>& left() const { return left_; }
  const std::vector<float>& right() const { return right_; }

  // Adds a mono sound from frame start, placed at pan (-1 left … 1 right) with constant power.
  // What runs past the end wraps round to the beginning, as it would in a loop.
  void addWrapped(const std::vector<float>& mono, std::ptrdiff_t start, double pan);
  // Adds a mono sound from frame start; what runs past the end is dropped.
  void add(const std::vector<float>& mono, std::size_t start, double pan);
  // Adds another buffer of the same length.
  void mix(const StereoBuffer& other, double gain);

  double peak() const;
  double rms() const;
  void scale(double gain);
  // Bends every sample above knee smoothly towards ceiling, sample by sample, so that a loop
  // stays seamless and nothing can reach ceiling.
  void softLimit(double knee, double ceiling);
  // Smooth fades at both ends, so that a sound starts and ends in silence.
  void fadeEdges(double fadeInSeconds, double fadeOutSeconds);
  // Takes out each channel's mean, spread as a smooth swell over the length so that silent ends
  // stay silent.
  void removeOffset();
  // Silences every frame, keeping the length.
  void clear();

 private:
  std::vector<float> left_;
  std::vector<float> right_;
};

}  // namespace assetgen::audio

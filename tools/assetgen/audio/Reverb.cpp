/*
 * Each channel runs the same mono input through eight comb lines in parallel, summed, and then
 * through four allpasses in series, each a circular buffer with its own position; the right
 * channel's lines are kStereoSpread frames longer.
 */
#include "audio/Reverb.h"

#include <array>

namespace assetgen::audio {

namespace {

// Mutually prime delays (in frames at 44.1 kHz) so that the echoes do not pile up.
constexpr std::array<int, 8> kCombFrames{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassFrames{556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kAllpassFeedback = 0.5f;

}  // namespace

// roomSize 0 gives comb feedback 0.7 and roomSize 1 gives 0.98; damping 1 gives a filter
// coefficient of 0.4.
Reverb::Reverb(double roomSize, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * roomSize)),
      damping_(static_cast<float>(0.4 * damping)),
      left_(makeChannel(0)),
      right_(makeChannel(kStereoSpread)) {}

Reverb::Channel Reverb::makeChannel(int spread) {
  Channel channel;
  for (const int frames : kCombFrames) {
    channel.combs.push_back(Comb{std::vector<float>(frames + spread, 0.0f)});
  }
  for (const int frames : kAllpassFrames) {
    channel.allpasses.push_back(Allpass{std::vector<float>(frames + spread, 0.0f)});
  }
  return channel;
}

float Reverb::run(Channel& channel, float input) const {
  float output = 0.0f;
  for (Comb& comb : channel.combs) {
    const float delayed = comb.line[comb.position];
    // A one-pole low-pass inside the loop: with damping_ 0 the delayed sample passes unchanged,
    // and higher values dull it more on each pass around.
    comb.filtered = delayed * (1.0f - damping_) + comb.filtered * damping_;
    comb.line[comb.position] = input + comb.filtered * feedback_;
    if (++comb.position == comb.line.size()) comb.position = 0;
    output += delayed;
  }
  for (Allpass& allpass : channel.allpasses) {
    const float delayed = allpass.line[allpass.position];
    allpass.line[allpass.position] = output + delayed * kAllpassFeedback;
    if (++allpass.position == allpass.line.size()) allpass.position = 0;
    // The stage outputs the delayed sample minus its input, after writing that input plus half the
    // delayed sample back into the line.
    output = delayed - output;
  }
  return output;
}

void Reverb::process(float inLeft, float inRight, float& outLeft, float& outRight) {
  const float input = (inLeft + inRight) * kInputGain;
  outLeft = run(left_, input);
  outRight = run(right_, input);
}

}  // namespace assetgen::audio

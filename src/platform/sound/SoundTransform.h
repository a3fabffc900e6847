/*
 * Volume (0 to 1) and pan (-1 to 1), clamped by SoundChannel.
 */
#pragma once

namespace fl {

struct SoundTransform {
  double volume = 1.0;
  double pan = 0.0;
};

}  // namespace fl

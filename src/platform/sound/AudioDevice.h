#pragma once

#include <cstdint>
#include <optional>

namespace fl {

// The sound output. Without a sound card the game runs silent: sounds load and "play" quietly.
// After REST_AFTER_MS without a sound the device closes, so that no thread goes on mixing
// silence, and it opens again before the next sound loads or plays: it stops and starts in
// silence, so nothing clicks, and the sound is heard from its first sample. It closes on a thread
// of its own: closing waits for SDL's mixing thread to end its buffer (on the dummy driver up to
// 60 ms), which no frame should.
class AudioDevice {
 public:
  // Long enough that a player's clicks, each with its sound, do not open the device each time.
  static constexpr std::uint64_t REST_AFTER_MS = 3000;

  static bool open();
  static void close();
  // Silences every channel and the music, leaving the device open.
  static void halt();
  // Whether there is a sound output, resting or not: sounds load and play.
  static bool isOpen() { return state_ != State::CLOSED; }
  // Whether the mixer holds its device now: only then may it be asked what plays.
  static bool awake() { return state_ == State::AWAKE; }
  // Before the mixer loads or plays anything: opens the resting device again.
  static void wake();
  // Before the mixer is asked anything else: waits for the device to be closed once it rests.
  static void settle();
  // Once a frame, with the clock: the device rests once nothing has played for REST_AFTER_MS.
  static void restIfSilent(std::uint64_t nowMs);

 private:
  enum class State { CLOSED, AWAKE, RESTING };

  static bool openMixer();

  static inline State state_ = State::CLOSED;
  // When the mixer was first found silent; empty while something plays.
  static inline std::optional<std::uint64_t> silentSince_;
};

}  // namespace fl

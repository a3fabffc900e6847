#pragma once

namespace fl {

// The sound output. Without a sound card the game runs silent: sounds load and "play" quietly.
class AudioDevice {
 public:
  static bool open();
  static void close();
  // Silences every channel and the music, leaving the device open.
  static void halt();
  static bool isOpen() { return open_; }

 private:
  static inline bool open_ = false;
};

}  // namespace fl
